#pragma once
// Laying the card-format licence's working image for the engine: landscape,
// upright, a front cut to its fields, a back's table brought together.
#include <optional>
#include <string>

#include "plumbline/image_special_calc.h"

/// True when the front in `working` (two-level, landscape) holds far more
/// ink in its right third than in its left: the photo, the densest ink of a
/// front, stands in the left third on every card of this format, so such a
/// front lies upside down.
bool PhotoOnTheRight(const CImageSpecialCalc& working);

/// Lays the two-level working image at `tiff` landscape and, when
/// `halfTurn` says so, turned half round; without a say, a front's photo
/// decides (PhotoOnTheRight) and `halfTurn` keeps the decision. A front is
/// then cut to the fields right of the photo; a back's table has its blank
/// column gaps closed (CloseColumnGaps). False when the image does not load
/// or cannot be written.
bool LayWorkingImage(const std::u16string& tiff, bool front, std::optional<bool>& halfTurn);
