#pragma once
// The driving-licence reader's one public entry (libDriveCardU.so).
#include <cstdint>

#include "platform/export.h"

// Reads one scanned licence side into a labelled UTF-16 result file and
// copies at most resultCount units of its path, terminated, into
// resultPath. The last letter of the scan's stem tells the side ("F" front,
// anything else back); the side settings file is the INI argument's name
// with the side letter added. Returns:
//   1  the side's result file was written;
//   0  the side's writer found too few values;
//  -1  no value was found, or the result file could not be created;
//  -2  the image cannot be opened for reading;
//  -5  kDriveCardUndecodableScan: the working image made from the scan does
//      not load (the scan is not an image the reader can decode);
//  -6  kDriveCardPathTooLong: the image, INI, side settings or result path
//      does not fit the reader's 260-unit path buffers;
//  -7  kDriveCardNoTempFolder: no private temporary folder could be made;
//  -8  kDriveCardFailed: an unexpected failure (such as lack of memory);
//  -9 to -15  the OCR engine's faults, one code per cause
//      (readers/shared/engine_codes.h).
//  -16 kDriveCardBadSettings: the side settings file holds a value that is no
//      whole number or lies outside its key's range (side_settings.h);
//      the problems go to standard error and nothing is read.
// Codes -2 to -16 leave resultPath untouched.
extern "C" SCANDESK_EXPORT int32_t fnDriveCard(const char16_t* imagePath, const char16_t* iniPath,
                                               char16_t* resultPath, uint32_t resultCount);

inline constexpr int32_t kDriveCardUndecodableScan = -5;
inline constexpr int32_t kDriveCardPathTooLong = -6;
inline constexpr int32_t kDriveCardNoTempFolder = -7;
inline constexpr int32_t kDriveCardFailed = -8;

// A bad side settings value is reported and never used.
inline constexpr int32_t kDriveCardBadSettings = -16;
