// The eight printed card faces, each painted upright at 300 dpi on a
// transparent image of the card's size.
#pragma once

#include <QImage>

#include "tests/cardgen/card_holder.h"
#include "tests/cardgen/card_style.h"
#include "tests/cardgen/random_source.h"

namespace cardgen {

/// Identity card, portrait 54 x 85.6 mm: heading and photo in the upper
/// third, the personal fields in the lower two thirds.
QImage PaintIdFront(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Identity card back: the civil-register fields in the upper two thirds,
/// the registrar's seal and signature below.
QImage PaintIdBack(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Licence, landscape 85.6 x 54 mm: photo on the left with the class letter
/// boxed under it, the fields to the right in print order.
QImage PaintLicenceFront(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Licence back: the holder's civil-register data, one row per line.
QImage PaintLicenceBack(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Chip identity card, landscape 85.6 x 54 mm: chip and photo on the left,
/// the bilingual labelled fields to the right, a signature below the photo.
QImage PaintChipIdFront(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Chip identity card back: parents' names and the issuing office above,
/// the machine-readable zone in OCR-B along the lower edge.
QImage PaintChipIdBack(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Card-format driving licence, landscape 85.6 x 54 mm: country sign and
/// photo on the left, the numbered fields (1. to 5., 9.) to the right.
QImage PaintCardLicenceFront(const CardHolder& holder, const CardStyle& style, RandomSource& random);

/// Card-format licence back: the table of categories with their dates of
/// first issue and expiry and their restriction codes.
QImage PaintCardLicenceBack(const CardHolder& holder, const CardStyle& style, RandomSource& random);

}  // namespace cardgen
