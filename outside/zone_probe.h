#pragma once
// The area-detection library (libZoneProbeU.so): finds the large class letter
// on a licence front and writes its area as a BMP.
#include <cstdint>

#include "platform/export.h"

// Non-zero: the area was found and written to areaPath; 0: nothing to read.
extern "C" SCANDESK_EXPORT int32_t DetectMicrAreaEx(const char16_t* inputPath, const char16_t* areaPath);
