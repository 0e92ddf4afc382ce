#pragma once
// A card side that prints one date only (the identity front its date of
// birth, the identity back and the licence front their date of issue): when
// the extractor's date fails its check, the one checked date the page shows
// is that date, wherever the engine put it or whatever it made of the label
// beside it ("ülkene 19.10.2011").
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"
#include "readers/shared/reading_passes.h"

/// When `side` has exactly one date field (ValueKind::kDate) and its value
/// in `fields` fails its check, puts there the checked date of `text` (the
/// first FindCheckedDate finds on each line) when the text shows exactly
/// one, however often; otherwise changes nothing.
void TakeTheOnlyDate(std::u16string_view text, CardSide side, FieldList& fields);

/// TakeTheOnlyDate as the pass "take-the-only-date", over the text `text`
/// refers to when the pass runs.
FieldPass TakeTheOnlyDatePass(CardSide side, const std::u16string& text);
