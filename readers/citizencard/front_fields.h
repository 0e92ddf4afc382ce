#pragma once
// The nine values of an identity-card front, found around the line that
// carries the 11-digit identity number.
#include <cstddef>
#include <string>
#include <string_view>

#include "readers/shared/field_list.h"

// Text that stands for an identity number that was not found.
inline constexpr std::u16string_view kNoIdNumber = u"No Found ID_Number";

// Empties `fields` and fills it with exactly nine values, in order: serial,
// document number, identity number, surname, given name, father's name,
// mother's name, birthplace, date of birth (empty where not found). `text`
// is the rebuilt front text (RebuildFrontText), `n` how many of its units
// are read. `idOut` receives the identity number, or kNoIdNumber. Returns
// true when the identity-number line was found.
bool ExtractFrontFields(std::u16string_view text, std::size_t n, std::u16string& idOut, FieldList& fields);
