#pragma once
// Whether a value read for a field is a value of its kind: check digits for
// the identity number, a calendar date, digits only, a listed place or
// neighbourhood, a member of its closed set, a licence's categories and their
// rows. cardread reports the answer per field; the readers weigh values found
// in different ways by it.
#include <optional>
#include <string_view>

#include "readers/shared/card_sides.h"

/// True when `value` passes the check of `kind`, false when it fails it,
/// blanks at either end not counted; nothing for an empty value or a kind without a check (names, free text,
/// serials).
std::optional<bool> FieldCheck(ValueKind kind, std::u16string_view value);

/// True when `value` can stand for a field of `kind`: it passes FieldCheck
/// where the kind has a check; otherwise it has the kind's shape: a name is
/// words of letters only, each less than half small letters (the cards
/// print names in capitals), a serial one letter and digits, free text holds a
/// letter. Empty values never fit.
bool FitsKind(ValueKind kind, std::u16string_view value);
