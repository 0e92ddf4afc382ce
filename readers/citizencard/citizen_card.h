#pragma once
// The identity-card reader's one public entry (libCitizenCardU.so).
#include <cstdint>

#include "platform/export.h"

// Reads one scanned identity-card side into a labelled UTF-16 result file
// and copies at most resultCount units of its path, terminated, into
// resultPath. Returns 1 on success, 0, -1, -2, -3 or another value <= 0.
extern "C" SCANDESK_EXPORT int32_t fnCitizenCard(const char16_t* imagePath, const char16_t* iniPath,
                                                 char16_t* resultPath, uint32_t resultCount);
