#include "readers/drivecard/licence_value_repairs.h"

#include <algorithm>

#include "readers/citizencard/text_helpers.h"

namespace {

char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

}  // namespace

std::u16string RemoveSpaces(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  std::copy_if(value.begin(), value.end(), std::back_inserter(out), [](char16_t c) { return c != u' '; });
  return out;
}

std::u16string& DropTrailingLetter(std::u16string& value) {
  TrimRight(value);
  if (value.size() >= 2 && value[value.size() - 2] == u' ') value.resize(value.size() - 2);
  return value;
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return AsciiUpper(x) == AsciiUpper(y); });
}
