// The look of one printed card: paper, inks, fonts and label placement,
// drawn from the card's seed so that readers meet many looks.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

#include "tests/cardgen/random_source.h"

namespace cardgen {

enum class Paper { Pink, Blue, Licence };

/// Where labels stand against their values. Classic is the generator's
/// first look; the others are drawn by the layout families.
enum class LabelPlacement { Classic, Above, Inline, Column };

/// What years in a wallet and a dirty scanner do to a card; set by the worn
/// families, all off by default.
struct CardWear {
  int fadedInkDarkest = 0;   // grey of the faded value ink at its darkest along a line
  int fadedInkLightest = 0;  // and at its lightest; both 0: the ink is not faded
  int stains = 0;            // spilled-drink stains with a darker rim
  double glare = 0;          // share of the way to white a glare band lifts what lies under it
  double glareAngle = 90;    // degrees from the card's lines; 90 crosses them upright
  int scannerStreaks = 0;    // faint lines down the scan from dirt on the glass
  double moire = 0;          // grey levels of a fine interference pattern
};

struct CardStyle {
  QColor paper;     // card ground
  QColor pattern;   // faint background pattern
  QColor labelInk;  // coloured ink of the printed labels and headings
  QColor valueInk;  // near-black ink of the personal values
  QFont labelFont;
  QFont valueFont;
  QFont headerFont;
  bool inlineLabels = false;  // label before its value instead of above it
  double shiftX = 0.0;        // print offset of the whole personalisation
  double shiftY = 0.0;

  // Set by the layout families; the defaults give the classic look.
  LabelPlacement placement = LabelPlacement::Classic;
  QString labelEnding;  // printed right after each label, e.g. ":"
  bool upperCaseLabels = false;
  bool leaders = false;           // column labels joined to their values by dots, rows ruled
  bool unevenInk = false;         // value letters struck one by one, lighter or darker
  double guillocheDensity = 1.0;  // lines of the background pattern, times the classic count
  bool overprint = false;         // a stamp and a signature across some values
  bool secondPhoto = false;       // a faint small photo under the fields
  uint64_t extrasSeed = 0;        // seeds what a family paints beyond the classic card
  CardWear wear;
};

/// The look of one card. thin asks for light or typewriter value faces and
/// greyer value ink, as on worn or badly printed cards.
CardStyle MakeCardStyle(Paper paper, bool thin, RandomSource& random);

}  // namespace cardgen
