#pragma once
// One side of the card-format licence from the engine's page text to its
// field list: the shared text passes, the side's reading by field numbers
// or by table rows, and the spelling lists of each field's kind, each pass
// traced like the other readers' (reading_passes.h).
#include <string>

#include "readers/shared/field_list.h"

/// The side's field list from page text (CardLicenceFrontField order for a
/// front, one value per category for a back).
FieldList CardLicenceFieldsFromText(std::u16string text, bool front);

/// CardLicenceFieldsFromText of the text of the PDF at `pdfPath`.
FieldList CardLicenceFieldsFromPdf(const char16_t* pdfPath, bool front);

/// How many of the side's values fit their kind (FitsKind): the measure by
/// which the reader tells an upright card from one upside down.
int FittingFields(const FieldList& fields, bool front);
