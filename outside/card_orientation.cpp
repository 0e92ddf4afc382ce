#include "outside/card_orientation.h"

#include <leptonica/allheaders.h>

#include "outside/class_letter_area.h"

namespace zone_probe {

bool LiesUpsideDown(Pix* landscape, const LetterArea& area) {
  l_float32 upConfidence = 0.0f, leftConfidence = 0.0f;
  l_int32 orientation = L_TEXT_ORIENT_UNKNOWN;
  // Zero thresholds select Leptonica's own defaults for a decisive count.
  if (pixOrientDetect(landscape, &upConfidence, &leftConfidence, 0, 0) == 0 &&
      makeOrientDecision(upConfidence, leftConfidence, 0.0f, 0.0f, &orientation, 0) == 0) {
    if (orientation == L_TEXT_ORIENT_UP) return false;
    if (orientation == L_TEXT_ORIENT_DOWN) return true;
  }
  const int32_t middle = pixGetHeight(landscape) / 2;
  return 2 * area.top + area.height < 2 * middle;
}

}  // namespace zone_probe
