#include "tests/cardgen/card_style.h"

#include <QFontDatabase>
#include <algorithm>
#include <vector>

namespace cardgen {
namespace {

struct Face {
  const char* family;
  QFont::Weight weight;
  int stretch;  // QFont stretch percentage
};

// Faces that stand for the sans, serif, monospaced and typewriter prints
// seen on issued cards.
const std::vector<Face>& RegularFaces() {
  static const std::vector<Face> faces = {{"DejaVu Sans", QFont::Normal, 100},
                                          {"DejaVu Sans", QFont::Bold, 100},
                                          {"DejaVu Sans", QFont::Normal, 87},
                                          {"DejaVu Serif", QFont::Normal, 100},
                                          {"DejaVu Sans Mono", QFont::Normal, 100},
                                          {"Liberation Sans", QFont::Normal, 100},
                                          {"Liberation Sans", QFont::Bold, 100},
                                          {"Liberation Sans Narrow", QFont::Normal, 100},
                                          {"Liberation Serif", QFont::Normal, 100},
                                          {"Liberation Serif", QFont::Bold, 100},
                                          {"Liberation Mono", QFont::Normal, 100},
                                          {"FreeSans", QFont::Normal, 100},
                                          {"FreeSerif", QFont::Normal, 100},
                                          {"FreeMono", QFont::Bold, 100},
                                          {"Nimbus Sans", QFont::Normal, 100},
                                          {"Nimbus Sans Narrow", QFont::Bold, 100},
                                          {"Nimbus Roman", QFont::Normal, 100},
                                          {"Nimbus Mono PS", QFont::Bold, 100},
                                          {"URW Gothic", QFont::DemiBold, 100},
                                          {"URW Bookman", QFont::Light, 100},
                                          {"C059", QFont::Normal, 100},
                                          {"P052", QFont::Normal, 100}};
  return faces;
}

// Faces with thin strokes: typewriter and light prints.
const std::vector<Face>& ThinFaces() {
  static const std::vector<Face> faces = {{"FreeMono", QFont::Normal, 100},
                                          {"Nimbus Mono PS", QFont::Normal, 100},
                                          {"DejaVu Sans Light", QFont::ExtraLight, 100},
                                          {"Liberation Mono", QFont::Normal, 100},
                                          {"URW Gothic", QFont::Normal, 100},
                                          {"FreeSans", QFont::Normal, 100},
                                          {"Nimbus Roman", QFont::Normal, 100},
                                          {"Liberation Sans Narrow", QFont::Normal, 100}};
  return faces;
}

const std::vector<Face>& LabelFaces() {
  static const std::vector<Face> faces = {
      {"DejaVu Sans", QFont::Normal, 100},     {"DejaVu Serif", QFont::Normal, 100},
      {"Liberation Sans", QFont::Normal, 100}, {"Liberation Serif", QFont::Normal, 100},
      {"FreeSans", QFont::Normal, 100},        {"Nimbus Sans", QFont::Normal, 100},
      {"Nimbus Roman", QFont::Normal, 100},    {"URW Gothic", QFont::Normal, 100}};
  return faces;
}

QFont MakeFont(const Face& face, int pixelSize) {
  QFont font(QString::fromLatin1(face.family));
  font.setPixelSize(pixelSize);
  font.setWeight(face.weight);
  font.setStretch(face.stretch);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QColor Jitter(const QColor& base, int spread, RandomSource& random) {
  auto channel = [&](int v) { return std::clamp(v + random.Between(-spread, spread), 0, 255); };
  return QColor(channel(base.red()), channel(base.green()), channel(base.blue()));
}

QColor PaperColour(Paper paper, RandomSource& random) {
  switch (paper) {
    case Paper::Pink: return Jitter(QColor(246, 214, 224), 8, random);
    case Paper::Blue: return Jitter(QColor(212, 226, 246), 8, random);
    case Paper::Licence: {
      static const std::vector<QColor> grounds = {QColor(246, 222, 214), QColor(240, 236, 214), QColor(222, 238, 222),
                                                  QColor(244, 226, 232)};
      return Jitter(random.Pick(grounds), 6, random);
    }
  }
  return QColor(240, 240, 240);
}

// Printing inks of labels are bright enough in their strongest channel to
// tell them from the near-black personalisation, as on issued cards.
QColor KeepInkBright(QColor ink) {
  const int strongest = std::max({ink.red(), ink.green(), ink.blue()});
  if (strongest >= 150 || strongest == 0) return ink;
  const double gain = 150.0 / strongest;
  return QColor(std::min(255, int(ink.red() * gain)), std::min(255, int(ink.green() * gain)),
                std::min(255, int(ink.blue() * gain)));
}

QColor LabelInk(Paper paper, RandomSource& random) {
  static const std::vector<QColor> reds = {QColor(200, 30, 60), QColor(185, 40, 120), QColor(215, 50, 50),
                                           QColor(160, 30, 90), QColor(225, 70, 110), QColor(150, 40, 140)};
  static const std::vector<QColor> blues = {QColor(30, 70, 180), QColor(35, 60, 160),  QColor(0, 110, 140),
                                            QColor(50, 90, 210), QColor(20, 100, 170), QColor(70, 60, 170)};
  static const std::vector<QColor> licence = {QColor(190, 40, 60), QColor(30, 70, 170), QColor(0, 110, 90),
                                              QColor(160, 60, 30), QColor(120, 40, 140)};
  switch (paper) {
    case Paper::Pink: return KeepInkBright(Jitter(random.Pick(reds), 12, random));
    case Paper::Blue: return KeepInkBright(Jitter(random.Pick(blues), 12, random));
    case Paper::Licence: return KeepInkBright(Jitter(random.Pick(licence), 12, random));
  }
  return Qt::red;
}

bool FamilyInstalled(const char* family) { return QFontDatabase::hasFamily(QString::fromLatin1(family)); }

// A face from the list; one that is not installed is passed over so that a
// missing font package only narrows the variety.
const Face& PickFace(const std::vector<Face>& faces, RandomSource& random) {
  const Face& wanted = random.Pick(faces);
  if (FamilyInstalled(wanted.family)) return wanted;
  for (const Face& face : faces)
    if (FamilyInstalled(face.family)) return face;
  return wanted;
}

}  // namespace

CardStyle MakeCardStyle(Paper paper, bool thin, RandomSource& random) {
  CardStyle style;
  style.paper = PaperColour(paper, random);
  style.pattern = style.paper.darker(random.Between(112, 125));
  style.labelInk = LabelInk(paper, random);
  const int grey = thin ? random.Between(35, 85) : random.Between(0, 35);
  style.valueInk = QColor(grey, grey, std::min(255, grey + random.Between(0, 12)));

  const bool thinValues = thin && random.Chance(0.7);
  const Face& valueFace = PickFace(thinValues ? ThinFaces() : RegularFaces(), random);
  style.valueFont = MakeFont(valueFace, random.Between(thin ? 32 : 35, 45));
  style.labelFont = MakeFont(PickFace(LabelFaces(), random), random.Between(21, 27));
  style.labelFont.setItalic(random.Chance(0.2));
  style.headerFont = MakeFont(PickFace(LabelFaces(), random), random.Between(30, 36));
  style.headerFont.setWeight(QFont::Bold);
  style.inlineLabels = random.Chance(0.4);
  style.shiftX = random.Uniform(-8.0, 8.0);
  style.shiftY = random.Uniform(-8.0, 8.0);
  return style;
}

}  // namespace cardgen
