#include "readers/shared/value_checks.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "readers/shared/char_classes.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"

namespace {

constexpr std::u16string_view kDateMarks = u".,:;-/'`\u00B7";
constexpr std::size_t kDateDigits = 8;
// Positions, counted in digits, after which a date's marks stand.
constexpr std::size_t kAfterDay = 2;
constexpr std::size_t kAfterMonth = 4;
constexpr int kMostLookAlikesInDate = 2;
// The longest run FindCheckedDate tries: eight letter-spaced digits and
// two marks with blanks about them.
constexpr std::size_t kLongestDateRun = 32;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;

constexpr std::u16string_view kBloodGroups[] = {
    u"0RH+", u"0RH-", u"ARH+", u"ARH-", u"BRH+", u"BRH-", u"ABRH+", u"ABRH-",
};

// The classes of the licences issued since 2016 (M to G), those only the
// older ones carry (E and H), and the single letters their class areas
// begin with.
constexpr std::u16string_view kLicenceClasses[] = {
    u"M",  u"A1", u"A2",  u"A", u"B1", u"B", u"BE", u"C1", u"C1E", u"C",
    u"CE", u"D1", u"D1E", u"D", u"DE", u"F", u"G",  u"E",  u"H",
};

bool IsDateMark(char16_t c) { return kDateMarks.find(c) != std::u16string_view::npos; }

bool IsBlank(char16_t c) { return c == u' '; }

bool IsBlankOrDateMark(char16_t c) { return IsBlank(c) || IsDateMark(c); }

std::u16string_view TrimmedOf(std::u16string_view text, bool (*trimmed)(char16_t)) {
  while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

int NumberOf(std::u16string_view digits) {
  int number = 0;
  for (const char16_t digit : digits) number = number * 10 + (digit - u'0');
  return number;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

bool IsCalendarDate(int day, int month, int year) {
  constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1) return false;
  const int days = kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= days;
}

std::u16string CheckedDate(std::u16string_view read) {
  std::u16string digits;
  bool marked = false;
  int lookAlikes = 0;
  for (const char16_t c : TrimmedOf(read, IsBlankOrDateMark)) {
    if (IsDigit(c)) {
      digits.push_back(c);
    } else if (IsDateMark(c)) {
      if (digits.size() != kAfterDay && digits.size() != kAfterMonth) return {};
      marked = true;
    } else if (c == u' ') {
      continue;
    } else if (const char16_t digit = DigitLookingLike(c); digit != 0 && ++lookAlikes <= kMostLookAlikesInDate) {
      digits.push_back(digit);
    } else {
      return {};
    }
    if (digits.size() > kDateDigits) return {};
  }
  if (digits.size() != kDateDigits || !marked) return {};
  const std::u16string_view all(digits);
  if (!IsCalendarDate(NumberOf(all.substr(0, 2)), NumberOf(all.substr(2, 2)), NumberOf(all.substr(4)))) return {};
  return digits.substr(0, 2) + u"." + digits.substr(2, 2) + u"." + digits.substr(4);
}

std::optional<FoundDate> FindCheckedDate(std::u16string_view line) {
  auto atEdge = [&](std::size_t position) { return position >= line.size() || !IsLetterOrDigit(line[position]); };
  for (std::size_t start = 0; start < line.size(); ++start) {
    if (!IsLetterOrDigit(line[start]) || (start > 0 && !atEdge(start - 1))) continue;
    const std::size_t last = std::min(line.size(), start + kLongestDateRun);
    for (std::size_t end = start + 1; end <= last; ++end) {
      if (!atEdge(end)) continue;
      if (std::u16string date = CheckedDate(line.substr(start, end - start)); !date.empty()) {
        return FoundDate{start, end - start, std::move(date)};
      }
    }
  }
  return std::nullopt;
}

std::u16string CheckedNumber(std::u16string_view read, std::size_t fewestDigits, std::size_t mostDigits) {
  const FieldList words = WordsOf(read);
  std::u16string digits;
  for (const std::u16string& word : words) {
    if (words.size() > 1 && word.size() != 1) return {};
    if (!std::all_of(word.begin(), word.end(), IsDigit)) return {};
    digits += word;
  }
  if (digits.size() < fewestDigits || digits.size() > mostDigits) return {};
  return digits;
}

std::vector<std::u16string_view> ClosedSetMembers(ClosedSet set) {
  switch (set) {
    case ClosedSet::kMaritalStatus: return LexiconEntries(Lexicon::kMaritalStatus);
    case ClosedSet::kReligion: return LexiconEntries(Lexicon::kReligion);
    case ClosedSet::kIssueReason: return LexiconEntries(Lexicon::kIssueReason);
    case ClosedSet::kBloodGroup: return {std::begin(kBloodGroups), std::end(kBloodGroups)};
    case ClosedSet::kLicenceClass: return {std::begin(kLicenceClasses), std::end(kLicenceClasses)};
  }
  return {};
}

bool IsClosedSetValue(ClosedSet set, std::u16string_view value) {
  const std::vector<std::u16string_view> members = ClosedSetMembers(set);
  auto isMember = [&](std::u16string_view word) {
    return std::find(members.begin(), members.end(), word) != members.end();
  };
  if (set != ClosedSet::kIssueReason) return isMember(value);
  const FieldList words = WordsOf(value);
  return !words.empty() && std::all_of(words.begin(), words.end(), isMember);
}

std::u16string BloodGroupAsPrinted(std::u16string_view read) {
  std::u16string group(read);
  if (!group.empty() && (group.front() == u'O' || group.front() == u'o')) group.front() = u'0';
  return IsClosedSetValue(ClosedSet::kBloodGroup, group) ? group : std::u16string();
}
