#pragma once
// The twelve values of an identity-card back, read by line position with a
// few known misreadings corrected.
#include <cstddef>
#include <string_view>

#include "readers/shared/field_list.h"

// Empties `fields` and fills it with exactly twelve values, in order:
// marital status, religion, province, district, neighbourhood or village,
// volume number, family row number, row number, place of issue, reason of
// issue, registration number, date of issue (empty where not found). `text`
// is the page text as recognised, `n` how many of its units are read.
// Returns true when the text had at least five lines.
bool ExtractBackFields(std::u16string_view text, std::size_t n, FieldList& fields);
