#pragma once
// The chip card's values by their shape and the order the card prints them
// in, for pages where the labels did not reach the text (light label ink
// gone with the paper at the threshold): without them every value found
// only by its label would be lost.
//
// Front: the identity number is eleven digits with right check digits; the
// names are the first two lines of capital words after it (surname, given
// names); of the dates, the earliest is the date of birth and the latest the
// expiry; the sex is "K/F" or "E/M"; the document number nine capital
// letters and digits, both among them; the nationality ends in "TUR".
// Back: the first three lines of capital words above the zone are the
// mother's and father's names and the issuing office.
#include <string_view>

#include "readers/shared/field_list.h"

/// Fills the fields of a chip-card front's list that are empty or do not fit
/// their kind (FitsChipValue) from `text`, the page text. A value is filled
/// only where its shape or its place in the order is sure: the names only
/// after an identity number's line, the dates only when two differ.
void FillChipFrontByOrder(std::u16string_view text, FieldList& fields);

/// The same for a back's printed fields: only when three lines of capital
/// words stand above the zone (its lines hold "<").
void FillChipBackByOrder(std::u16string_view text, FieldList& fields);
