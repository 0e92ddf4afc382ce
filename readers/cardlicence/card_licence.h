#pragma once
// The card-format driving licence reader's one public entry
// (libCardLicenceU.so).
#include <cstdint>

#include "platform/export.h"
#include "readers/shared/reader_codes.h"

// Reads one scanned side of a card-format driving licence (85.6 x 54 mm,
// numbered fields on the front, the table of categories on the back) into
// a labelled UTF-16 result file and copies at most resultCount units of its
// path, terminated, into resultPath. The last letter of the scan's stem
// tells the side ("F" front, anything else back); the side settings file is
// the INI argument's name with the side letter added. The card may lie in
// any of the four turns. Returns the readers' codes (reader_codes.h).
extern "C" SCANDESK_EXPORT int32_t fnCardLicence(const char16_t* imagePath, const char16_t* iniPath,
                                                 char16_t* resultPath, uint32_t resultCount);
