#pragma once
// The licence class letter out of the OCR engine's reading of the class
// area: its RTF document, or the text of the class area's page.
#include <cstdint>
#include <string_view>

// Sets g_szLicenceClass to the text's first character ("R", the engine's
// usual misreading of the class letter "B", becomes "B"); empty for an
// empty text.
void SetLicenceClassFromText(std::u16string_view text);

// Empties g_szLicenceClass, then, when the RTF document at `rtfPath` parses
// cleanly, sets it from its text (SetLicenceClassFromText). Returns 0
// when the file cannot be opened for reading, otherwise 1.
int32_t ReadLicenceClass(const char16_t* rtfPath);
