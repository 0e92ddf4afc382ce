#pragma once
// The codes both reader entries (fnCitizenCard, fnDriveCard) return, each
// reader's own additions listed in its header:
//   1  the side's result file was written;
//   0  the side's writer found too few values;
//  -1  no value was found, or the result file could not be created;
//  -2  the image cannot be opened for reading;
//  -5  kReaderUndecodableScan: the working image made from the scan does not
//      load (the scan is not an image the reader can decode);
//  -6  kReaderPathTooLong: the image, INI, side settings or result path does
//      not fit the reader's 260-unit path buffers;
//  -7  kReaderNoTempFolder: no private temporary folder could be made;
//  -8  kReaderFailed: an unexpected failure (such as lack of memory);
//  -9 to -15  the OCR engine's faults, one code per cause (engine_codes.h);
//  -16 kReaderBadSettings: the side settings file holds a value that is no
//      whole number or lies outside its key's range (side_settings.h); the
//      problems go to standard error and nothing is read.
// Codes -2 to -16 leave resultPath untouched.
#include <cstdint>

#include "readers/shared/engine_codes.h"

inline constexpr int32_t kReaderUndecodableScan = -5;
inline constexpr int32_t kReaderPathTooLong = -6;
inline constexpr int32_t kReaderNoTempFolder = -7;
inline constexpr int32_t kReaderFailed = -8;
inline constexpr int32_t kReaderBadSettings = -16;
