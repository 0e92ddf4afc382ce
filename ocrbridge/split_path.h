#pragma once
// SplitPath in the bridge's buffer form, on top of platform::SplitPathParts.

namespace ocrbridge {

// Units each output must hold: a part is cut to 255 units plus terminator.
inline constexpr unsigned kPathPartUnits = 256;

// Splits a NUL-terminated path into drive ("C:" when the second unit is
// ':'), folder (up to and including the last '\\' or '/'), base name and
// extension (from the last '.' after that separator, dot included). A
// missing part is empty; any output may be null to skip it. A null path
// gives empty parts.
void SplitPath(const char16_t* path, char16_t* drive, char16_t* folder, char16_t* name, char16_t* extension);

}  // namespace ocrbridge
