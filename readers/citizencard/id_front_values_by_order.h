#pragma once
// The identity-card front's values by their shape and the order the card
// prints them in (serial and number, identity number, surname, given name,
// father's and mother's names, place and date of birth), for pages where the
// extractor's anchor, the identity number, was not read whole: the names and
// places the engine did read would otherwise all be lost.
#include <string_view>

#include "readers/shared/field_list.h"

/// Fills the empty fields of an identity-card front's list from `text`
/// (page text, label print removed where it was recognised). The names are
/// the first four lines in a row made only of capital words (surname, given
/// name, father, mother); the line after them gives the place of birth (its
/// capital words before anything else: a listed place, or capital words of
/// three letters or more, since a holder may be born in a village or in a
/// district under an older name) and the date of birth (a checked date, on
/// that line or, after a line of the place alone, on the next). A line before the names that starts with a serial (a letter and
/// two digits) gives the serial and the number after it (five to seven
/// digits). Nothing is filled without the four name lines; a field with a
/// value keeps it.
void FillIdFrontValuesByOrder(std::u16string_view text, FieldList& fields);
