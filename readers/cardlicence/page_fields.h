#pragma once
// One side of the card-format licence from the engine's page text to its
// field list: the shared text passes, the side's reading by field numbers
// or by table rows, and the spelling lists of each field's kind, each pass
// traced like the other readers' (reading_passes.h).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "readers/shared/field_list.h"

/// The side's field list from page text (CardLicenceFrontField order for a
/// front, one value per category for a back, its rows placed by `heldRows`
/// where given: see BackFieldsFromText).
FieldList CardLicenceFieldsFromText(std::u16string text, bool front,
                                    const std::optional<std::vector<std::size_t>>& heldRows = std::nullopt);

/// CardLicenceFieldsFromText of the text of the PDF at `pdfPath`; a back's
/// held rows are taken from the working image at `workingTiff` that the
/// engine read.
FieldList CardLicenceFieldsFromPdf(const char16_t* pdfPath, bool front, const std::u16string& workingTiff);

/// How many of the side's values fit their kind (FitsKind): the measure by
/// which the reader tells an upright card from one upside down.
int FittingFields(const FieldList& fields, bool front);
