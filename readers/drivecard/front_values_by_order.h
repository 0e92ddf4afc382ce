#pragma once
// The licence front's values found by their shape and the order the card
// prints them in (given name, surname, place of issue, licence number, date
// of issue), for pages whose labels the engine garbled beyond recognition
// ("ŞOyYApILSURNANE YILDIZ"): each value stands at the end of its line,
// after whatever the label became.
#include <string_view>

#include "readers/shared/field_list.h"

/// The values of a licence front by their printed order in `text` (page
/// text, label print removed where it was recognised): the place of issue
/// is the first line ending in a listed place (in the place list's
/// spelling) after two lines ending in capital words, or the first line
/// ending in a listed place when there is none such, in both cases before
/// the first line holding a date; the given name and the surname are the capital words ending
/// the last two lines before it that end so (the heading comes before
/// them); after it, the licence number is the first line ending in a lone
/// number of five to eight digits, the date of issue the first checked
/// date. A list of kFrontFieldCount values, empty where none was found; all
/// empty when no place is found, since the other values are placed by it.
FieldList FrontValuesByOrder(std::u16string_view text);

/// Puts the printed-order values into `fields` (a licence front's list)
/// where the field is empty, fails its kind, or, when the given name is
/// empty, holds the value the order gives another field (the extractor
/// counted from a heading the engine did not read, one line off). A field
/// that fits and is not so displaced keeps its value.
void FillFrontValuesByOrder(std::u16string_view text, FieldList& fields);
