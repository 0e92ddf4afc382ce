#pragma once
// The six values of a licence front, found by their place around the
// licence number line in the prepared page text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "readers/drivecard/line_table.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"

// What numberOut receives when the page has lines but no licence number line.
inline constexpr std::u16string_view kNoLicenceNumber = u"No Found DI_Number";

// Fills `fieldList` with exactly kFrontFieldCount values from the prepared
// front text and its line table (`lines`, as PrepareFrontText left them).
// The anchor is the first of two number lines in a row, the licence number
// line i (when there is none, a text line of at most four characters
// between two number lines is passed over as a scrap of label print); name, surname and place of issue are lines i-3 to
// i-1, date of issue and devices lines i+1 and i+2. The first `n` characters of the text must hold at least two lines
// of three letters or digits, else every value stays empty and numberOut is left alone. numberOut gets the licence
// number line as read, or kNoLicenceNumber. Returns 1 when the anchor was found, otherwise 0.
int32_t ExtractLicenceFrontFields(std::u16string_view text, std::size_t n, std::u16string& numberOut,
                                  FieldList& fieldList, const std::vector<LineInfo>& lines);

// The licence number field rebuilt from its line (longer than six
// characters): the six characters from the first run of three digits (with
// "Ü" read as "0"), a blank, and the date the line carries, normalised.
std::u16string RebuildLicenceNumber(std::u16string field, std::size_t lineLength);

// A place of issue (blanks already removed) with the known misreadings
// corrected; any other value as it is.
std::u16string CorrectPlaceOfIssue(const std::u16string& place);
