#include "readers/drivecard/registry_numbers.h"

#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

bool IsSeparatorWord(const std::u16string& word) { return word == u"." || word == u"-"; }

}  // namespace

bool IsIdentityNumberWord(const std::u16string& word) {
  return IsMostlyDigits(word) && word.size() >= kMinIdentityNumberLength && word.size() <= kMaxNumberWordLength;
}

RegistryNumbers ReadRegistryNumbers(const std::u16string& line, std::u16string& identityNumber) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  RegistryNumbers numbers;
  std::size_t w = 0;
  while (w < words.size()) {
    const std::u16string& word = words[w];
    const bool numberWord = IsMostlyDigits(word) && word.size() <= kMaxNumberWordLength;
    if (IsIdentityNumberWord(word)) {
      identityNumber = word;
      ++w;
      continue;
    }
    if (numberWord) {
      if (numbers.filled < 3) numbers.slots[numbers.filled++] = word;
    } else if (numbers.filled == 2) {
      numbers.slots[2] = word;
      numbers.filled = 3;
    }
    ++w;
    if (w < words.size() && IsSeparatorWord(words[w])) ++w;
  }
  return numbers;
}

std::u16string IdentityNumberBelow(const FieldList& lines, std::size_t anchor) {
  std::u16string found;
  for (std::size_t k = anchor + 1; k < lines.size(); ++k) {
    FieldList words;
    SplitTokens(lines[k], lines[k].size(), u" ", words);
    for (const std::u16string& word : words) {
      if (IsIdentityNumberWord(word)) found = word;
    }
  }
  return found;
}

std::u16string ZeroForO(std::u16string value) {
  for (char16_t& c : value) {
    if (c == 0x00FC || c == u'O' || c == u'o') c = u'0';  // ü, O, o
    else if (c == u'/') c = u'7';
  }
  return value;
}

std::u16string RepairDigitContext(std::u16string value) {
  for (char16_t& c : value) {
    if (c == u'D') c = u'0';
    else if (c == u'B') c = u'8';
    else if (c == u'F' || c == u'L') c = u' ';
  }
  return value;
}
