// How a card comes out of a sheet-fed scanner: laid on a dark ground with a
// margin, slightly skewed, maybe turned, with noise, blur, JPEG softening
// and uneven light; worn scanners add streaks and moiré.
#pragma once

#include <QColor>
#include <QImage>

#include "tests/cardgen/random_source.h"

namespace cardgen {

struct ScanConditions {
  int turnDegrees = 0;     // 0, 90, 180 or 270, clockwise
  double skewDegrees = 0;  // added to the turn, clockwise positive
  int marginLeft = 40, marginTop = 40, marginRight = 40, marginBottom = 40;
  QColor ground;            // scanner background, near black
  double noiseSigma = 0;    // grey levels
  int blurHalfWidth = 0;    // box blur of (2n + 1) pixels, 0 none
  int jpegQuality = 0;      // 0: no JPEG softening
  double lightFalloff = 0;  // share of brightness lost across the card
  int streaks = 0;          // faint lines down the scan from dirt on the glass
  double moire = 0;         // grey levels of a fine interference pattern, 0 none
};

/// Conditions of a clean scan (small skew, mild noise) or a hard one
/// (more skew, noise, blur, JPEG at 40 to 60, uneven light, offset card).
ScanConditions MakeScanConditions(bool hard, int turnDegrees, RandomSource& random);

/// The card image (transparent outside the card) as the scanner returns it:
/// an RGB32 image at 300 dpi.
QImage ScanCard(const QImage& card, const ScanConditions& conditions, RandomSource& random);

}  // namespace cardgen
