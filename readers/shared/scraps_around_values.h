#pragma once
// Label print and specks the engine read around a value ("ILLIKM ŞANLIURFA
// SİVEREK", "IIğENIEPAMUKKALE-14.02.1952", "BURSA GEMLİK Mk") where the
// label was dark, a stamp crossed the line or the line began on a stain. A
// value that fails its list check keeps the longest part that passes it; a
// value that passes, or one with no such part, stays as it is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/reading_passes.h"

/// The part of `value` that `listed` accepts, when `value` itself is not
/// accepted: first by whole words dropped from either end (fewest first,
/// those at the front before those at the end; at the end only words of
/// small letters or marks, or of a letter or two, since a capital name there
/// may be a place's older name, "İSTANBUL EYÜP"), then by a cut within the
/// first remaining word, but only where the part cut off holds something no
/// capital-letter name holds (a small letter, a digit, a mark): "ESKİKALE"
/// never becomes "KALE". A word `droppable` refuses is part of the value
/// ("KONAK İZMİR", "ÇAN/EZİNE") and is never dropped or cut off. Nothing
/// when no part is accepted.
std::optional<std::u16string> ListedValueWithoutScraps(std::u16string_view value,
                                                       const std::function<bool(std::u16string_view)>& listed,
                                                       const std::function<bool(std::u16string_view)>& droppable);

/// The pass "drop-scraps-before-listed-values": places (kPlace), the place
/// of a place-and-date value (kPlaceAndDate, up to the "-" before its date)
/// and neighbourhoods of `side` lose the scraps around the listed name they
/// hold.
FieldPass DropScrapsBeforeListedValuesPass(CardSide side);

/// The pass "drop-marks-around-numbers": a number field (kNumber) of `side`
/// whose value is digits between marks a speck or a label's colon left
/// ("-298", "1318.", ": 07") keeps the digits; a mark a blank after the
/// digits may be a misread digit ("5 ©" for "50") and keeps the value as it
/// is, as does any other value.
FieldPass DropMarksAroundNumbersPass(CardSide side);
