#pragma once
// The licence reader's result files: one labelled line per field, UTF-16LE
// with the byte-order mark FF FE, every line ended by CR LF, no terminator.
// The launcher reads them back by these labels.
#include <cstdint>

#include "readers/shared/field_list.h"

// Writes the six front values and the licence class (g_szLicenceClass) to
// `resultPath`, replacing any file there. Returns 1 when written, 0 (and
// touches nothing) when the list has fewer than six entries, -1 when the
// file cannot be written.
int32_t WriteLicenceFrontResult(const char16_t* resultPath, const FieldList& frontList);

// Writes the eleven back values to `resultPath`, replacing any file there.
// Returns 1 when written, 0 (and touches nothing) when the list has fewer
// than eleven entries, -1 when the file cannot be written.
int32_t WriteLicenceBackResult(const char16_t* resultPath, const FieldList& backList);
