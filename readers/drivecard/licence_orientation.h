#pragma once
// Laying the licence's working image the right way for OCR: landscape, a
// front turned when its ink lies on the wrong half, and a front cut down to
// the area right of the photo that carries the fields.
#include <cstdint>
#include <optional>

#include "plumbline/image_special_calc.h"

// Turns a portrait image by 90 degrees; a landscape one stays.
void LayLandscape(CImageSpecialCalc& working);

// The mean x of the ink (palette index 1), truncated toward zero, or
// nullopt when the image has no ink. Summed in 64 bits, so a large image
// cannot overflow the sum.
std::optional<int64_t> MeanInkColumn(const CImageSpecialCalc& working);

// True when a front's ink lies mostly right of the middle: an upright front
// carries its photo, the heaviest ink, on the left. An image without ink is
// not turned.
bool FrontNeedsHalfTurn(const CImageSpecialCalc& working);

// Crops a front in place to (380, 100) .. (W - 100, H - 50), rows from the
// top: the fields right of the photo, below the heading. Where ink runs
// across the right cut (a value longer than the layout the cut was made
// for), the cut moves right to the end of that print, short of the card's
// edge. An image too small for these margins is kept whole.
void CropFrontToFields(CImageSpecialCalc& working);
