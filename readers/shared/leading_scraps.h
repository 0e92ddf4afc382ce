#pragma once
// Label print and specks the engine read in front of a value ("ILLIKM
// ŞANLIURFA SİVEREK", "IIğENIEPAMUKKALE-14.02.1952") where the label was
// dark or the value's line began on a stain. A value that fails its list
// check loses what stands before the longest tail that passes it; a value
// that passes, or one with no such tail, stays as it is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/reading_passes.h"

/// The tail of `value` that `listed` accepts, when `value` itself is not
/// accepted: first by whole words dropped from the front (the longest tail
/// first), then within the first remaining word, but only where the part cut
/// off holds something no capital-letter name holds (a small letter, a
/// digit, a mark): "ESKİKALE" never becomes "KALE". Nothing otherwise.
/// A word `droppable` refuses is part of the value ("KONAK İZMİR", "ÇAN/EZİNE")
/// and is never dropped.
std::optional<std::u16string> TailWithoutLeadingScraps(std::u16string_view value,
                                                       const std::function<bool(std::u16string_view)>& listed,
                                                       const std::function<bool(std::u16string_view)>& droppable);

/// The pass "drop-scraps-before-listed-values": places (kPlace), the place
/// of a place-and-date value (kPlaceAndDate, up to the "-" before its date)
/// and neighbourhoods of `side` lose scraps before the listed name they end
/// in.
FieldPass DropScrapsBeforeListedValuesPass(CardSide side);
