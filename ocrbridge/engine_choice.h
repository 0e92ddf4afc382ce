#pragma once
// Which OCR engine runs: the machine-wide registry value "Engine", rewritten
// from key "g" of "textmill.ini" by every COcrEngine and read back at every
// Recognize. Where the write is refused, a value set beforehand decides.

namespace ocrbridge {

inline constexpr char16_t kEngineChoiceKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Default OCR Engine";
inline constexpr char16_t kEngineChoiceValue[] = u"Engine";

enum EngineChoice { kFineReader = 0, kReadIris = 1, kNeitherEngine = -1 };

// Writes "FineReader" for g = 0, "ReadIris" for g = 1 and an empty text for
// any other g, as 50 bytes of REG_SZ data padded with zeros. Returns 1 when
// the value was written, 0 when the store refused the key or the value.
int WriteEngineChoice();

// 0 when the value reads "FineReader", 1 when "ReadIris" (both without
// regard to case), -1 for a missing key or value, a value that is not text
// or longer than 260 bytes, and any other text.
int ReadEngineChoice();

}  // namespace ocrbridge
