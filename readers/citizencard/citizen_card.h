#pragma once
// The identity-card reader's one public entry (libCitizenCardU.so).
#include <cstdint>

#include "platform/export.h"
#include "readers/shared/reader_codes.h"

// Reads one scanned identity-card side into a labelled UTF-16 result file
// and copies at most resultCount units of its path, terminated, into
// resultPath. Returns the readers' codes (reader_codes.h), where -2 also
// means the layout analysis failed, and two of its own:
//  -3  kCitizenCardNoTextBlock: the layout analysis found no text block,
//      on the side's page nor on the page keeping faint ink;
//  -4  kCitizenCardNoLayoutLibrary: libkrvImageAnalysis.so, or one of its
//      entries, is missing beside libCitizenCardU.so.
extern "C" SCANDESK_EXPORT int32_t fnCitizenCard(const char16_t* imagePath, const char16_t* iniPath,
                                                 char16_t* resultPath, uint32_t resultCount);

inline constexpr int32_t kCitizenCardNoTextBlock = -3;
inline constexpr int32_t kCitizenCardNoLayoutLibrary = -4;
