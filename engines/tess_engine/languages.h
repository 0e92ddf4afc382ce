#pragma once
// The bridge's language names and ReadIris language numbers as Tesseract
// language codes.
#include <optional>
#include <string>
#include <string_view>

namespace tess_engine {

// "Turkish" -> "tur", "English" -> "eng" (without regard to case).
std::optional<std::string> LanguageCodeForName(std::string_view name);

// 30 -> "tur", 1 -> "eng".
std::optional<std::string> LanguageCodeForReadIrisNumber(int number);

}  // namespace tess_engine
