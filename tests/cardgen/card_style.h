// The look of one printed card: paper, inks, fonts and label placement,
// drawn from the card's seed so that readers meet many looks.
#pragma once

#include <QColor>
#include <QFont>

#include "tests/cardgen/random_source.h"

namespace cardgen {

enum class Paper { Pink, Blue, Licence };

struct CardStyle {
  QColor paper;         // card ground
  QColor pattern;       // faint background pattern
  QColor labelInk;      // coloured ink of the printed labels and headings
  QColor valueInk;      // near-black ink of the personal values
  QFont labelFont;
  QFont valueFont;
  QFont headerFont;
  bool inlineLabels = false;  // label before its value instead of above it
  double shiftX = 0.0;        // print offset of the whole personalisation
  double shiftY = 0.0;
};

/// The look of one card. thin asks for light or typewriter value faces and
/// greyer value ink, as on worn or badly printed cards.
CardStyle MakeCardStyle(Paper paper, bool thin, RandomSource& random);

}  // namespace cardgen
