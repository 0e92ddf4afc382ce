// Wear painted over a finished card, as the worn families ask for it in
// CardWear. Nothing is drawn for a card without wear, so the other
// families draw as they always drew.
#pragma once

#include <QImage>

#include "tests/cardgen/card_style.h"
#include "tests/cardgen/random_source.h"

namespace cardgen {

/// Lays the wear's stains and glare band over card (ARGB, transparent
/// outside the card, which stays transparent).
void WearCard(QImage& card, const CardWear& wear, RandomSource& random);

}  // namespace cardgen
