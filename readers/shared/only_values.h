#pragma once
// Values a side prints once and nothing else resembles: its one date (the
// identity front its date of birth, the identity back and the licence front
// their date of issue) and the members of its closed sets (marital status,
// religion, blood group). When the extractor's value fails
// its check, the one such value the page shows is it, wherever the engine
// put it or whatever it made of the label beside it ("ülkene 19.10.2011").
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

/// For each field of `side` whose kind is a closed set of words or groups
/// (marital status, religion, blood group; not the reason of issue, whose
/// words are label words too, nor the licence class, whose single letters
/// any word holds) and whose value in `fields`
/// fails its check: the one member of that set among the words of `text`
/// (spelled by the set's word list), when there is exactly one.
void TakeTheOnlyMembers(std::u16string_view text, CardSide side, FieldList& fields);

/// TakeTheOnlyMembers as the pass "take-the-only-members".
FieldPass TakeTheOnlyMembersPass(CardSide side, const std::u16string& text);
