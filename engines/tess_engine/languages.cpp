#include "engines/tess_engine/languages.h"

#include <strings.h>

namespace tess_engine {

std::optional<std::string> LanguageCodeForName(std::string_view name) {
  const std::string text(name);
  if (::strcasecmp(text.c_str(), "Turkish") == 0) return "tur";
  if (::strcasecmp(text.c_str(), "English") == 0) return "eng";
  return std::nullopt;
}

std::optional<std::string> LanguageCodeForReadIrisNumber(int number) {
  if (number == 30) return "tur";
  if (number == 1) return "eng";
  return std::nullopt;
}

}  // namespace tess_engine
