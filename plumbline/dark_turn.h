#pragma once
// Turning an image for the skew searches. The searches read the scanner's
// dark background around the card, so the canvas a turn uncovers must look
// like that background too: these turns bring in black, where the image
// object's own turn brings in white. Angles are degrees with the image
// object's sign (positive clockwise as seen on screen).
#include "outside/krv_image.h"

namespace plumbline {

// How a turn by an angle that is not a quarter turn computes its pixels.
enum class TurnQuality {
  kFast,    // nearest pixel: for the small measuring copies
  kSmooth,  // area-weighted: for the image that is kept
};

// Turns the image in place by `degrees`, growing the canvas to hold the
// whole picture and filling the uncovered corners with black. Quarter turns
// are exact. False when the image holds no pixels or the turn fails (the
// image is then left as it was or turned by the quarter part only).
bool TurnBringingInDark(CkrvImage& image, double degrees, TurnQuality quality);

// Paints the outermost ring of pixels black.
void PaintDarkFrame(CkrvImage& image);

}  // namespace plumbline
