#include "readers/shared/value_helpers.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "readers/shared/char_classes.h"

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

// The date that starts at `at`: two digits, a mark, two digits, a mark and
// four digits, with no digit on either side. A mark may be doubled or have
// a blank beside it (". ", ".."), and one of the two may be lost when the
// other is no blank ("13.012007").
struct DateParts {
  std::size_t day, month, year, end;
};
std::optional<DateParts> DateShapeAt(std::u16string_view text, std::size_t at) {
  const auto digitsAt = [&](std::size_t p, std::size_t count) {
    if (p + count > text.size()) return false;
    return std::all_of(text.begin() + p, text.begin() + p + count, IsDigit);
  };
  // The mark's length: 0 (lost), 1 or 2 (not two blanks).
  const auto markAt = [&](std::size_t p) -> std::size_t {
    if (p >= text.size() || !IsDateMark(text[p])) return 0;
    if (p + 1 < text.size() && IsDateMark(text[p + 1]) && (text[p] != u' ' || text[p + 1] != u' ')) return 2;
    return 1;
  };
  const auto isLoneBlank = [&](std::size_t p, std::size_t length) { return length == 1 && text[p] == u' '; };
  if ((at > 0 && IsDigit(text[at - 1])) || !digitsAt(at, 2)) return std::nullopt;
  const std::size_t first = markAt(at + 2);
  const std::size_t month = at + 2 + first;
  if (!digitsAt(month, 2)) return std::nullopt;
  const std::size_t second = markAt(month + 2);
  const std::size_t year = month + 2 + second;
  if (!digitsAt(year, 4) || (year + 4 < text.size() && IsDigit(text[year + 4]))) return std::nullopt;
  if (first == 0 && second == 0) return std::nullopt;
  // Register numbers side by side have lone blanks between them; a date
  // after the dash that joins it to a place ("EREĞLİ - 20 07 1990") is none.
  const bool firstBlank = first == 0 || isLoneBlank(at + 2, first);
  const bool secondBlank = second == 0 || isLoneBlank(month + 2, second);
  const std::size_t before = at >= 2 && text[at - 1] == u' ' ? at - 2 : at - 1;
  const bool afterPlaceDash = at >= 1 && text[before] == u'-' && first != 0 && second != 0;
  if (firstBlank && secondBlank && !afterPlaceDash) return std::nullopt;
  return DateParts{at, month, year, year + 4};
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
  constexpr std::size_t kShortestDate = kDateLength - 1;  // a mark lost
  for (std::size_t at = 0; at + kShortestDate <= text.size(); ++at) {
    const std::optional<DateParts> parts = DateShapeAt(text, at);
    if (!parts) continue;
    const std::optional<int> day = TwoDigitValue(text[parts->day], text[parts->day + 1], 31);
    const std::optional<int> month = TwoDigitValue(text[parts->month], text[parts->month + 1], 12);
    std::u16string year = text.substr(parts->year, 4);
    if (!day || !month || (!year.starts_with(u"19") && !year.starts_with(u"20"))) continue;
    // Cards carry no date to come: a round digit there was a 0 ("2090").
    if (std::stoi(std::string(year.begin(), year.end())) > ThisYear() && IsRoundDigit(year[2])) year[2] = u'0';
    std::u16string date;
    for (const int value : {*day, *month}) {
      date.push_back(static_cast<char16_t>(u'0' + value / 10));
      date.push_back(static_cast<char16_t>(u'0' + value % 10));
      date.push_back(u'.');
    }
    date += year;
    text.replace(at, parts->end - at, date);
    at += kDateLength - 1;
  }
  return text;
}

namespace {

char16_t DigitLookAlike(char16_t c) {
  switch (c) {
    case u'O': case u'Ö': case u'o': case u'D': case u'Q': return u'0';
    case u'I': case u'l': case u'|': return u'1';
    default: return c;
  }
}

bool IsRealDate(std::u16string_view date) {
  constexpr std::size_t kDay = 0, kMonth = 3, kYear = 6;
  if (date.size() != kDateLength || date[2] != u'.' || date[5] != u'.') return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
    if (!IsDigit(date[i])) return false;
  }
  const auto number = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (date[i] - u'0');
    return value;
  };
  return number(kDay, 2) >= 1 && number(kDay, 2) <= 31 && number(kMonth, 2) >= 1 && number(kMonth, 2) <= 12 &&
         number(kYear, 4) >= 1900;
}

std::u16string DateOfLookAlikes(std::u16string_view word) {
  constexpr std::ptrdiff_t kFewestDigits = 6;
  if (std::count(word.begin(), word.end(), u'.') != 2 ||
      std::count_if(word.begin(), word.end(), IsDigit) < kFewestDigits)
    return {};
  std::u16string mended;
  for (char16_t c : word) mended.push_back(c == u'.' ? c : DigitLookAlike(c));
  return IsRealDate(mended) ? mended : std::u16string();
}

}  // namespace

std::u16string& MendLookAlikeDigitsInDates(std::u16string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(u" \r\n", start), text.size());
    const std::u16string_view word = std::u16string_view(text).substr(start, end - start);
    if (std::u16string date = DateOfLookAlikes(word); !date.empty() && date != word) text.replace(start, end - start, date);
    start = end + 1;
  }
  return text;
}

std::u16string& RejoinSplitYears(std::u16string& text) {
  std::size_t lineEnd = 0;
  while ((lineEnd = text.find(u'\n', lineEnd)) != std::u16string::npos) {
    // The line above ends in "dd.mm." (blanks aside), the next holds four digits alone.
    std::size_t last = lineEnd;
    while (last > 0 && (text[last - 1] == u' ' || text[last - 1] == u'\r')) --last;
    const bool dayAndMonth = last >= 6 && text[last - 1] == u'.' && IsDigit(text[last - 2]) &&
                             IsDigit(text[last - 3]) && text[last - 4] == u'.' && IsDigit(text[last - 5]) &&
                             IsDigit(text[last - 6]);
    const std::size_t yearStart = text.find_first_not_of(u" ", lineEnd + 1);
    const std::size_t nextEnd = std::min(text.find_first_of(u"\r\n", lineEnd + 1), text.size());
    if (dayAndMonth && yearStart != std::u16string::npos && yearStart + 4 <= nextEnd &&
        text.find_first_not_of(u" ", yearStart + 4) >= nextEnd &&
        std::all_of(text.begin() + yearStart, text.begin() + yearStart + 4, IsDigit)) {
      const std::u16string year = text.substr(yearStart, 4);
      text.erase(last, nextEnd - last);
      text.insert(last, year);
    }
    ++lineEnd;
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

void FillIfEmpty(std::u16string& field, std::u16string value) {
  if (field.empty()) field = std::move(value);
}
