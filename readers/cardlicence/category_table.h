#pragma once
// The card-format licence's back read as its table of categories. Every
// card prints all the categories in one fixed order (M, A1, ... G), one row
// each, and fills the rows of the held ones with the date of first issue
// (column 10), the date of expiry (11) and the restriction codes (12).
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "readers/shared/field_list.h"

/// The back's field list, one value per category in table order: for a held
/// row "DD.MM.YYYY DD.MM.YYYY" and its restriction codes, separated by
/// single blanks; empty for a row without dates. A row is known by the
/// category read at its line's start; a line with dates whose category was
/// not read is the row after the last one read, as the order is fixed.
/// A line whose dates are not two calendar dates gives nothing. When no
/// line with dates shows its name and `heldRows` (the rows holding dates,
/// top to bottom, as the image shows them) are as many as the lines with
/// dates, the lines take those rows in order instead.
FieldList BackFieldsFromText(std::u16string_view text,
                             const std::optional<std::vector<std::size_t>>& heldRows = std::nullopt);

/// How many lines of `text` start with a category's name: an upright back
/// shows most of the table's seventeen, a back upside down none.
int CategoryNamesRead(std::u16string_view text);
