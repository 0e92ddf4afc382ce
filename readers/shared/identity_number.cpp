#include "readers/shared/identity_number.h"

#include <algorithm>

#include "readers/shared/char_classes.h"

bool IsValidIdentityNumber(std::u16string_view value) {
  if (value.size() != 11 || value[0] == u'0') return false;
  if (!std::all_of(value.begin(), value.end(), IsDigit)) return false;
  int d[11];
  for (int i = 0; i < 11; ++i) d[i] = value[i] - u'0';
  const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
  const int even = d[1] + d[3] + d[5] + d[7];
  const int tenth = ((odd * 7 - even) % 10 + 10) % 10;
  int firstTen = 0;
  for (int i = 0; i < 10; ++i) firstTen += d[i];
  return d[9] == tenth && d[10] == firstTen % 10;
}

namespace {

constexpr std::size_t kIdentityDigits = 11;
constexpr int kFewestDigitsRead = 8;

// Digits that worn print makes the engine read one for the other.
constexpr std::u16string_view kLookAlikePairs[] = {u"86", u"83", u"85", u"80", u"89", u"65", u"60",
                                                   u"53", u"94", u"90", u"41", u"27", u"71"};

}  // namespace

std::u16string OneLookAlikeDigitAway(std::u16string_view number) {
  if (number.size() != kIdentityDigits || !std::all_of(number.begin(), number.end(), IsDigit)) return {};
  std::u16string found;
  std::u16string candidate(number);
  for (std::size_t i = 0; i < candidate.size(); ++i) {
    for (std::u16string_view pair : kLookAlikePairs) {
      const std::size_t side = pair.find(number[i]);
      if (side == std::u16string_view::npos) continue;
      candidate[i] = pair[1 - side];
      if (IsValidIdentityNumber(candidate)) {
        if (!found.empty()) return {};
        found = candidate;
      }
    }
    candidate[i] = number[i];
  }
  return found;
}

std::u16string RepairedIdentityNumber(std::u16string_view word) {
  if (word.size() != kIdentityDigits) return {};
  if (std::count_if(word.begin(), word.end(), IsDigit) < kFewestDigitsRead) return {};
  std::u16string number(word);
  std::size_t unknown = number.size();
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (IsDigit(number[i])) continue;
    if (const char16_t digit = DigitLookingLike(number[i])) {
      number[i] = digit;
    } else if (unknown == number.size()) {
      unknown = i;
    } else {
      return {};
    }
  }
  if (unknown == number.size()) return IsValidIdentityNumber(number) ? number : OneLookAlikeDigitAway(number);
  // Two check digits leave one digit that fits, if any.
  std::u16string fitting;
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
    number[unknown] = digit;
    if (!IsValidIdentityNumber(number)) continue;
    if (!fitting.empty()) return {};
    fitting = number;
  }
  return fitting;
}

std::optional<MendedIdentityNumber> FindMendedIdentityNumber(std::u16string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(u" \r\n", start), text.size());
    if (std::u16string number = RepairedIdentityNumber(text.substr(start, end - start)); !number.empty()) {
      return MendedIdentityNumber{start, end - start, std::move(number)};
    }
    start = end + 1;
  }
  return std::nullopt;
}
