#pragma once
// The identity-card result files: UTF-16LE with the byte-order mark FF FE,
// one line per value made of its label ("SERİ / "), the value and CR LF.
#include <string_view>

#include "readers/shared/field_list.h"

// Writes the nine front values under their labels to `path` (a wide path),
// replacing any file there; entries beyond the ninth are ignored.
// Returns 1 when written, 0 when `fields` has fewer than nine entries (no
// file is touched), -1 when the file cannot be created.
int WriteFrontResult(std::u16string_view path, const FieldList& fields);

// Writes the twelve back values as WriteFrontResult does the front ones.
// When the file cannot be created, a message box whose text and caption are
// the path is shown before -1 is returned.
int WriteBackResult(std::u16string_view path, const FieldList& fields);
