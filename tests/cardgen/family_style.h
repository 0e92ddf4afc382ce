// The look of a card in one layout family: the classic look drawn as
// always, then changed by the family from a random stream of its own, so
// that the classic look of a seed never changes.
#pragma once

#include <cstdint>

#include "tests/cardgen/card_style.h"
#include "tests/cardgen/layout_family.h"
#include "tests/cardgen/random_source.h"

namespace cardgen {

/// look draws the classic look (as MakeCardStyle); familySeed seeds what the
/// family changes and what it paints beyond the classic card.
CardStyle MakeFamilyStyle(LayoutFamily family, Paper paper, bool thin, RandomSource& look, uint64_t familySeed);

}  // namespace cardgen
