#pragma once
// The licence front's values found by their shape and the order the card
// prints them in (given name, surname, place of issue, licence number, date
// of issue), for pages whose labels the engine garbled beyond recognition
// ("ŞOyYApILSURNANE YILDIZ"): each value stands at the end of its line,
// after whatever the label became.
#include <string_view>

#include "readers/shared/field_list.h"

/// Fills the empty fields of a licence front's list from `text` (page text,
/// label print removed where it was recognised). The place of issue is the
/// first line ending in a listed place (in the place list's spelling); the
/// given name and the surname are the capital words ending the last two
/// lines before it that end so (the heading comes before them); after it,
/// the licence number is the first line ending in a lone number of five to
/// eight digits, the date of issue the first checked date. A field with a
/// value keeps it; nothing is filled when no place is found, since the
/// other values are placed by it.
void FillFrontValuesByOrder(std::u16string_view text, FieldList& fields);
