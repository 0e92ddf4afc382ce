#pragma once
// The driving-licence reader's one public entry (libDriveCardU.so).
#include <cstdint>

#include "platform/export.h"

// Reads one scanned licence side into a labelled UTF-16 result file and
// copies at most resultCount units of its path, terminated, into
// resultPath. Returns 1 on success, 0, -1 or -2.
extern "C" SCANDESK_EXPORT int32_t fnDriveCard(const char16_t* imagePath, const char16_t* iniPath,
                                               char16_t* resultPath, uint32_t resultCount);
