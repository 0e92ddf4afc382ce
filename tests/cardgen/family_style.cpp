#include "tests/cardgen/family_style.h"

#include <QFontDatabase>
#include <algorithm>
#include <vector>

namespace cardgen {
namespace {

// Typewriter faces from the font packages the project installs.
const std::vector<const char*>& TypewriterFamilies() {
  static const std::vector<const char*> families = {"TeX Gyre Cursor", "FreeMono", "Nimbus Mono PS", "Liberation Mono",
                                                    "DejaVu Sans Mono"};
  return families;
}

const std::vector<const char*>& SerifFamilies() {
  static const std::vector<const char*> families = {"TeX Gyre Termes",
                                                    "TeX Gyre Schola",
                                                    "TeX Gyre Pagella",
                                                    "Liberation Serif",
                                                    "DejaVu Serif",
                                                    "Nimbus Roman",
                                                    "C059",
                                                    "P052"};
  return families;
}

// A family from the list that is installed; the first installed one when
// the drawn one is missing.
QString InstalledFamily(const std::vector<const char*>& families, RandomSource& random) {
  const QString wanted = QString::fromLatin1(random.Pick(families));
  if (QFontDatabase::hasFamily(wanted)) return wanted;
  for (const char* family : families)
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return QString::fromLatin1(family);
  return wanted;
}

QFont FaceLike(const QFont& model, const QString& family) {
  QFont font = model;
  font.setFamily(family);
  font.setStretch(100);
  return font;
}

// The label ink's own hue at the given strength of its strongest channel:
// from the bright printed ink down to maroon, brown or a tinted grey.
QColor InkOfCardHue(const QColor& ink, int strongest, RandomSource& random) {
  const int hue = std::max(0, ink.hsvHue());
  switch (random.Between(0, 2)) {
    case 0: return QColor::fromHsv(hue, std::max(150, ink.hsvSaturation()), strongest);  // maroon, navy
    case 1: return QColor::fromHsv((hue + random.Between(15, 35)) % 360, random.Between(120, 200), strongest);  // brown
    default: return QColor::fromHsv(hue, random.Between(15, 60), strongest);                                    // grey
  }
}

// Anywhere from the bright ink as drawn down to a strongest channel of 60.
QColor LabelInkBrightToDark(const QColor& ink, RandomSource& random) {
  if (random.Chance(0.35)) return ink;
  return InkOfCardHue(ink, random.Between(60, std::max(61, ink.value())), random);
}

QColor DarkLabelInk(const QColor& ink, RandomSource& random, int darkest, int lightest) {
  return InkOfCardHue(ink, random.Between(darkest, lightest), random);
}

void UseTypewriterValues(CardStyle& style, bool thin, RandomSource& random) {
  style.valueFont = FaceLike(style.valueFont, InstalledFamily(TypewriterFamilies(), random));
  style.valueFont.setWeight(random.Chance(0.6) ? QFont::Normal : QFont::Bold);
  style.valueFont.setPixelSize(random.Between(thin ? 30 : 33, 42));
  style.valueFont.setLetterSpacing(QFont::PercentageSpacing, random.Uniform(108.0, 140.0));
  style.unevenInk = true;
  const int grey = thin ? random.Between(30, 95) : random.Between(0, 60);
  style.valueInk = QColor(grey, grey, std::min(255, grey + random.Between(0, 10)));
}

// Years in a wallet: value ink faded to mid-grey, lighter and darker along
// each line, a stain or two, a glare band across the lines, a dirty scanner.
void WearOut(CardStyle& style, RandomSource& random) {
  style.wear.fadedInkDarkest = random.Between(85, 120);
  style.wear.fadedInkLightest = style.wear.fadedInkDarkest + random.Between(20, 45);
  const int mid = (style.wear.fadedInkDarkest + style.wear.fadedInkLightest) / 2;
  style.valueInk = QColor(mid, mid, mid + 4);  // what is printed outside the faded lines
  style.wear.stains = random.Between(1, 2);
  style.wear.glare = random.Uniform(0.35, 0.6);
  style.wear.glareAngle = random.Uniform(60.0, 120.0);
  style.wear.scannerStreaks = random.Between(2, 5);
  style.wear.moire = random.Uniform(3.0, 7.0);
}

// Worn another way: ink faded letter by letter to a tinted grey, the glare
// running along the lines rather than across them.
void Weather(CardStyle& style, RandomSource& random) {
  const int hue = random.Chance(0.5) ? random.Between(20, 40) : random.Between(200, 230);  // brown or blue-black
  style.valueInk = QColor::fromHsv(hue, random.Between(30, 90), random.Between(100, 150));
  style.unevenInk = true;
  style.wear.stains = random.Between(1, 2);
  style.wear.glare = random.Uniform(0.3, 0.55);
  style.wear.glareAngle = random.Uniform(-25.0, 25.0);
  style.wear.scannerStreaks = random.Between(1, 4);
  style.wear.moire = random.Uniform(2.0, 6.0);
}

QString OptionalColon(RandomSource& random, double chance) { return random.Chance(chance) ? ":" : ""; }

void ApplyFamily(LayoutFamily family, CardStyle& style, bool thin, RandomSource& random) {
  switch (family) {
    case LayoutFamily::Classic: return;
    case LayoutFamily::Colon:
      style.placement = LabelPlacement::Inline;
      style.labelEnding = ":";
      style.labelInk = LabelInkBrightToDark(style.labelInk, random);
      style.upperCaseLabels = random.Chance(0.3);
      style.guillocheDensity = random.Uniform(1.0, 2.0);
      return;
    case LayoutFamily::Inline:
      style.placement = LabelPlacement::Inline;
      style.labelInk = LabelInkBrightToDark(style.labelInk, random);
      style.upperCaseLabels = random.Chance(0.3);
      style.labelFont.setPixelSize(random.Between(21, 34));  // labels as large as values on some cards
      style.guillocheDensity = random.Uniform(1.0, 2.0);
      return;
    case LayoutFamily::Column:
      style.placement = LabelPlacement::Column;
      style.labelEnding = OptionalColon(random, 0.5);
      style.labelInk = LabelInkBrightToDark(style.labelInk, random);
      style.upperCaseLabels = random.Chance(0.3);
      style.guillocheDensity = random.Uniform(1.0, 2.0);
      return;
    case LayoutFamily::Darktype:
      style.placement = random.Chance(0.5) ? LabelPlacement::Above : LabelPlacement::Inline;
      style.labelInk = DarkLabelInk(style.labelInk, random, 60, 110);
      UseTypewriterValues(style, thin, random);
      style.guillocheDensity = random.Uniform(0.8, 1.8);
      return;
    case LayoutFamily::Stamped: {
      static const std::vector<LabelPlacement> placements = {LabelPlacement::Above, LabelPlacement::Inline,
                                                             LabelPlacement::Column};
      style.placement = random.Pick(placements);
      style.labelInk = LabelInkBrightToDark(style.labelInk, random);
      style.guillocheDensity = random.Uniform(2.2, 3.5);
      style.pattern = style.paper.darker(random.Between(125, 150));
      style.overprint = true;
      style.secondPhoto = true;
      return;
    }
    case LayoutFamily::Typeline:
      style.placement = LabelPlacement::Inline;
      style.labelEnding = OptionalColon(random, 0.5);
      style.upperCaseLabels = random.Chance(0.7);
      style.labelInk = DarkLabelInk(style.labelInk, random, 60, 120);
      UseTypewriterValues(style, thin, random);
      style.valueFont.setLetterSpacing(QFont::PercentageSpacing, random.Uniform(104.0, 130.0));
      if (random.Chance(0.5)) style.labelFont = FaceLike(style.labelFont, style.valueFont.family());
      style.guillocheDensity = random.Uniform(1.0, 2.5);
      return;
    case LayoutFamily::Ledger:
      style.placement = LabelPlacement::Column;
      style.leaders = true;
      style.labelEnding = OptionalColon(random, 0.4);
      style.labelInk = DarkLabelInk(style.labelInk, random, 60, 150);
      style.valueFont = FaceLike(style.valueFont, InstalledFamily(SerifFamilies(), random));
      style.valueFont.setWeight(random.Chance(0.5) ? QFont::Normal : QFont::Bold);
      style.guillocheDensity = random.Uniform(0.6, 3.0);
      style.overprint = random.Chance(0.5);
      style.secondPhoto = random.Chance(0.5);
      return;
    case LayoutFamily::Worn:
      style.placement = random.Chance(0.5) ? LabelPlacement::Above : LabelPlacement::Inline;
      style.labelInk = LabelInkBrightToDark(style.labelInk, random);
      style.guillocheDensity = random.Uniform(1.0, 2.0);
      WearOut(style, random);
      return;
    case LayoutFamily::Weathered:
      style.placement = random.Chance(0.5) ? LabelPlacement::Column : LabelPlacement::Inline;
      style.labelEnding = OptionalColon(random, 0.5);
      style.labelInk = DarkLabelInk(style.labelInk, random, 70, 160);
      style.valueFont = FaceLike(style.valueFont, InstalledFamily(SerifFamilies(), random));
      style.guillocheDensity = random.Uniform(0.8, 2.5);
      Weather(style, random);
      return;
  }
}

}  // namespace

CardStyle MakeFamilyStyle(LayoutFamily family, Paper paper, bool thin, RandomSource& look, uint64_t familySeed) {
  CardStyle style = MakeCardStyle(paper, thin, look);
  if (family == LayoutFamily::Classic) return style;
  RandomSource random(familySeed);
  style.extrasSeed = MixSeed(familySeed, 1);
  ApplyFamily(family, style, thin, random);
  return style;
}

}  // namespace cardgen
