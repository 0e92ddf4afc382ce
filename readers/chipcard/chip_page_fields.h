#pragma once
// From the OCR engine's page text to the field list of one chip-card side.
// The chip card prints every value below (or beside) its Turkish/English
// label, two fields side by side on some rows: values are found by their
// labels, a value below a label being the words that start nearer that
// label's start than any other label's of its row.
#include <string>
#include <string_view>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"

/// The side's values found below or beside their labels in `text` (the
/// engine's page text), cleaned and spelled by their kind; fields still
/// empty or misfit then by shape and printed order (chip_values_by_order.h).
/// A value that fits its kind nowhere is kept as read; a field without a
/// label or a sure place stays empty. The list has one entry per field of
/// the side's schema; the back's zone fields stay empty here
/// (chip_zone_fields.h fills them).
FieldList ChipPageFields(std::u16string_view text, CardSide side);

/// FitsKind, and for names and places capitals only: the card prints its
/// values in capitals, its labels in small letters.
bool FitsChipValue(ValueKind kind, std::u16string_view value);

/// The value as the chip card prints a value of `kind`: numbers and codes
/// without the blanks the engine set in them, an identity number mended by
/// its check digits, a date in its marks, the nationality of a Turkish card
/// ("T.C./TUR", the one form it has), names and places spelled.
std::u16string ChipValueOfKind(std::u16string_view read, ValueKind kind);
