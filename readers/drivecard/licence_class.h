#pragma once
// The licence class letter out of the OCR engine's RTF reading of the class
// area.
#include <cstdint>

// Empties g_szLicenceClass, then, when the RTF document at `rtfPath` parses
// cleanly and has text, sets it to the text's first character ("R", the
// engine's usual misreading of the class letter "B", becomes "B"). Returns 0
// when the file cannot be opened for reading, otherwise 1.
int32_t ReadLicenceClass(const char16_t* rtfPath);
