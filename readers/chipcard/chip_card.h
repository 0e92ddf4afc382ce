#pragma once
// The chip identity card reader's one public entry (libChipCardU.so).
#include <cstdint>

#include "platform/export.h"
#include "readers/shared/reader_codes.h"

// Reads one scanned side of the chip identity card (bank-card size, any of
// the four turns) into a labelled UTF-16 result file and copies at most
// resultCount units of its path, terminated, into resultPath. A front gives
// the printed fields; a back its printed fields, the machine-readable zone's
// three lines when every check digit holds, and the zone's status
// ("GEÇERLİ", or "HATALI" with the lines left empty). Side and settings as
// the other readers: the stem's last letter "F" for a front, the side
// settings file beside the INI argument with "F" or "B" after its stem.
// Returns the readers' codes (reader_codes.h).
extern "C" SCANDESK_EXPORT int32_t fnChipCard(const char16_t* imagePath, const char16_t* iniPath,
                                              char16_t* resultPath, uint32_t resultCount);
