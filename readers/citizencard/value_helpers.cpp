#include "readers/citizencard/value_helpers.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "readers/citizencard/char_classes.h"

namespace {

// The letters that OCR reads in place of digits on a date.
char16_t DateLetterToDigit(char16_t c) {
  switch (c) {
    case u'A': return u'4';
    case u'B': return u'8';
    case u'Q': return u'0';
    case u'T': return u'7';
    case u'G': return u'0';
    default: return u'0';
  }
}

constexpr std::size_t kDateLength = 10;  // dd.mm.yyyy

bool IsDateMark(char16_t c) { return c == u'.' || c == u',' || c == u':' || c == u';' || c == u'-' || c == u' '; }

bool IsRoundDigit(char16_t c) { return c == u'6' || c == u'8' || c == u'9'; }

// The value of a day or month (1 to `highest`) from its two digits; a
// round digit that leaves no real day or month was read for a 0 ("99" for
// 09, "19" for 10 as a month).
std::optional<int> TwoDigitValue(char16_t first, char16_t second, int highest) {
  const int tens = first - u'0';
  const int ones = second - u'0';
  const auto real = [&](int value) { return value >= 1 && value <= highest; };
  if (real(tens * 10 + ones)) return tens * 10 + ones;
  if (IsRoundDigit(first) && real(ones)) return ones;
  if (IsRoundDigit(second) && real(tens * 10)) return tens * 10;
  return std::nullopt;
}

int ThisYear() {
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return static_cast<int>(today.year());
}

// True when `at` starts two digits, a mark, two digits, a mark and four
// digits, with no digit on either side.
bool HoldsDateShape(std::u16string_view text, std::size_t at) {
  static constexpr std::u16string_view kShape = u"dd.dd.dddd";
  if (at + kShape.size() > text.size()) return false;
  if (at > 0 && IsDigit(text[at - 1])) return false;
  if (at + kShape.size() < text.size() && IsDigit(text[at + kShape.size()])) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char16_t c = text[at + i];
    if (kShape[i] == u'd' ? !IsDigit(c) : !IsDateMark(c)) return false;
  }
  return text[at + 2] != u' ' || text[at + 5] != u' ';
}

}  // namespace

int NormalizeDate(std::u16string_view source, std::size_t count, std::u16string& out) {
  out.clear();
  source = source.substr(0, std::min(count, source.size()));
  const std::size_t later = source.rfind(u'.');
  if (later == std::u16string_view::npos || later == 0) return -1;
  const std::size_t earlier = source.rfind(u'.', later - 1);
  if (earlier == std::u16string_view::npos || earlier == 0) return -1;

  if (later + 4 >= source.size()) return -1;
  std::u16string year(source.substr(later + 1, 4));
  std::replace(year.begin(), year.end(), u' ', u'0');
  const std::u16string_view month = source.substr(later - 2, 2);  // later > earlier >= 1
  const std::size_t dayStart = earlier >= 2 ? earlier - 2 : 0;
  const std::u16string_view day = source.substr(dayStart, earlier - dayStart);

  out.append(day).append(u".").append(month).append(u".").append(year);
  for (std::size_t i = 0; i < out.size() && i < kDateLength; ++i) {
    if (IsLetter(out[i])) out[i] = DateLetterToDigit(out[i]);
  }
  return static_cast<int>(dayStart);
}

bool IsMostlyDigits(std::u16string_view value) {
  const auto digits = std::count_if(value.begin(), value.end(), IsDigit);
  const auto others = static_cast<std::ptrdiff_t>(value.size()) - digits;
  return digits >= 1 && others <= 1;
}

std::u16string KeepLetters(std::u16string_view value) {
  std::u16string out;
  for (char16_t c : value) {
    if (c == u'7') out.push_back(u'Z');
    else if (c == u'0') out.push_back(u'O');
    else if (IsLetter(c)) out.push_back(c);
  }
  return out;
}

std::u16string KeepDigits(std::u16string_view value) {
  std::u16string out;
  for (char16_t c : value) {
    if (c == u'Z') out.push_back(u'7');
    else if (c == u'O') out.push_back(u'0');
    else if (IsDigit(c)) out.push_back(c);
  }
  return out;
}

std::u16string& MendDateMarks(std::u16string& text) {
  for (std::size_t at = 0; at + kDateLength <= text.size(); ++at) {
    if (!HoldsDateShape(text, at)) continue;
    const std::optional<int> day = TwoDigitValue(text[at], text[at + 1], 31);
    const std::optional<int> month = TwoDigitValue(text[at + 3], text[at + 4], 12);
    const std::u16string_view century = std::u16string_view(text).substr(at + 6, 2);
    if (!day || !month || (century != u"19" && century != u"20")) continue;
    // Cards carry no date to come: a round digit there was a 0 ("2090").
    const int year = std::stoi(std::string(text.begin() + at + 6, text.begin() + at + 10));
    if (year > ThisYear() && IsRoundDigit(text[at + 8])) text[at + 8] = u'0';
    text[at] = static_cast<char16_t>(u'0' + *day / 10);
    text[at + 1] = static_cast<char16_t>(u'0' + *day % 10);
    text[at + 2] = text[at + 5] = u'.';
    text[at + 3] = static_cast<char16_t>(u'0' + *month / 10);
    text[at + 4] = static_cast<char16_t>(u'0' + *month % 10);
    at += kDateLength - 1;
  }
  return text;
}

bool HoldsDate(std::u16string_view line) { return FindDate(line) != std::u16string_view::npos; }

std::size_t FindDate(std::u16string_view line) {
  // Digit runs between the full stops: 1-2, 1-2, then 4.
  auto digitsFrom = [&](std::size_t at) {
    std::size_t end = at;
    while (end < line.size() && IsDigit(line[end])) ++end;
    return end - at;
  };
  for (std::size_t start = 0; start < line.size(); ++start) {
    if (!IsDigit(line[start]) || (start > 0 && IsDigit(line[start - 1]))) continue;
    const std::size_t day = digitsFrom(start);
    std::size_t at = start + day;
    if (day > 2 || at >= line.size() || line[at] != u'.') continue;
    const std::size_t month = digitsFrom(at + 1);
    at += 1 + month;
    if (month < 1 || month > 2 || at >= line.size() || line[at] != u'.') continue;
    if (digitsFrom(at + 1) == 4) return start;
  }
  return std::u16string_view::npos;
}
