#pragma once
// The identity-card reader's one public entry (libCitizenCardU.so).
#include <cstdint>

#include "platform/export.h"

// Reads one scanned identity-card side into a labelled UTF-16 result file
// and copies at most resultCount units of its path, terminated, into
// resultPath. Returns 1 on success, 0, -1, -2, -3 or another value <= 0:
//   1  the side's result file was written;
//   0  the side's writer found too few values;
//  -1  no value was found, or the result file could not be created;
//  -2  the image cannot be opened for reading, or the layout analysis failed;
//  -3  the layout analysis found no text block;
//  -4  kCitizenCardNoLayoutLibrary: libkrvImageAnalysis.so, or one of its
//      entries, is missing beside libCitizenCardU.so;
//  -5  the working image could not be loaded for layout analysis (the scan
//      is not an image the reader can decode);
//  -6  kCitizenCardPathTooLong: the image, INI, side settings or result path
//      does not fit the reader's 260-unit path buffers;
//  -7  kCitizenCardNoTempFolder: no private temporary folder could be made;
//  -8  kCitizenCardFailed: an unexpected failure (such as lack of memory);
//  -9 to -15  the OCR engine's faults, one code per cause
//      (readers/shared/engine_codes.h).
//  -16 kCitizenCardBadSettings: the side settings file holds a value that is no
//      whole number or lies outside its key's range (side_settings.h);
//      the problems go to standard error and nothing is read.
// Codes -2 to -16 leave resultPath untouched.
extern "C" SCANDESK_EXPORT int32_t fnCitizenCard(const char16_t* imagePath, const char16_t* iniPath,
                                                 char16_t* resultPath, uint32_t resultCount);

inline constexpr int32_t kCitizenCardNoLayoutLibrary = -4;
inline constexpr int32_t kCitizenCardPathTooLong = -6;
inline constexpr int32_t kCitizenCardNoTempFolder = -7;
inline constexpr int32_t kCitizenCardFailed = -8;

// A bad side settings value is reported and never used.
inline constexpr int32_t kCitizenCardBadSettings = -16;
