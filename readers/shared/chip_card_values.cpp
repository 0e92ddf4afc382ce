#include "readers/shared/chip_card_values.h"

#include <algorithm>

namespace {

bool IsCapitalLatin(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool IsPrintedSex(std::u16string_view value) { return value == u"K/F" || value == u"E/M"; }

bool IsDocumentNumber(std::u16string_view value) {
  return value.size() == 9 &&
         std::all_of(value.begin(), value.end(), [](char16_t c) { return IsCapitalLatin(c) || IsAsciiDigit(c); });
}

bool IsPrintedNationality(std::u16string_view value) {
  const std::size_t slash = value.rfind(u'/');
  if (slash == std::u16string_view::npos || slash == 0 || value.size() - slash != 4) return false;
  const std::u16string_view name = value.substr(0, slash), code = value.substr(slash + 1);
  return std::all_of(code.begin(), code.end(), IsCapitalLatin) &&
         std::any_of(name.begin(), name.end(), IsCapitalLatin) &&
         std::all_of(name.begin(), name.end(), [](char16_t c) { return IsCapitalLatin(c) || c == u'.'; });
}

bool IsZoneLine(std::u16string_view value) {
  return value.size() == 30 && std::all_of(value.begin(), value.end(), [](char16_t c) {
           return IsCapitalLatin(c) || IsAsciiDigit(c) || c == u'<';
         });
}

bool IsZoneStatus(std::u16string_view value) { return value == kZoneValid || value == kZoneFailed; }
