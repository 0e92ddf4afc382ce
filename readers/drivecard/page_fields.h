#pragma once
// From the OCR engine's PDF of one licence side to the side's field list.
#include <cstdint>
#include <string>

#include "readers/shared/field_list.h"

// Takes the recognised text out of the first page of the PDF at `pdfPath`
// (an unreadable PDF gives an empty text), prepares it for the side and fills `fieldList` with
// the side's values: six for a front, eleven for a back. A front read also
// sets g_szLastLicenceNumber. Returns 1 when the side's anchor line was
// found, otherwise 0.
int32_t ExtractPageFields(const char16_t* pdfPath, FieldList& fieldList, bool front);

// The same from the page text itself, as the PDF text extractor gives it.
int32_t ExtractPageTextFields(std::u16string text, FieldList& fieldList, bool front);
