#include "readers/shared/value_line_joins.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "readers/shared/char_classes.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

std::u16string Joined(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text.append(line).append(u"\n");
  return text;
}

bool IsThreeNumbers(std::u16string_view line) {
  const FieldList words = WordsOf(line);
  return words.size() == 3 &&
         std::all_of(words.begin(), words.end(), [](const std::u16string& w) { return IsLoneNumberLine(w); });
}

bool IsLettersOnly(std::u16string_view line) {
  return std::any_of(line.begin(), line.end(), IsLetter) &&
         std::all_of(line.begin(), line.end(), [](char16_t c) { return IsLetter(c) || c == u' '; });
}

bool IsPlaceLine(std::u16string_view line) {
  return std::any_of(line.begin(), line.end(), IsLetter) && std::none_of(line.begin(), line.end(), IsDigit);
}

// Joins the `count` lines from the first line `i` for which
// `starts(lines, i)` holds into one line, separated by single blanks.
template <typename Starts>
std::u16string& JoinFirstRun(std::u16string& text, std::size_t count, Starts starts) {
  std::vector<std::u16string> lines = TrimmedLines(text);
  for (std::size_t i = 0; i + count <= lines.size(); ++i) {
    if (!starts(lines, i)) continue;
    for (std::size_t k = 1; k < count; ++k) lines[i] += u" " + lines[i + k];
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(i);
    lines.erase(first + 1, first + static_cast<std::ptrdiff_t>(count));
    text = Joined(lines);
    break;
  }
  return text;
}

// A place and a date on one line, the place first.
bool IsPlaceAndDateLine(std::u16string_view line) {
  const std::optional<FoundDate> date = FindCheckedDate(line);
  const std::u16string_view beforeDate = line.substr(0, date ? date->start : 0);
  return date && std::any_of(beforeDate.begin(), beforeDate.end(), IsLetter);
}

bool IsBloodGroupAlone(std::u16string_view line) {
  return WordsOf(line).size() == 1 && line.find(u"RH") != std::u16string_view::npos;
}

bool IsIssueReason(std::u16string_view line) { return IsClosedSetValue(ClosedSet::kIssueReason, line); }

}  // namespace

std::u16string& JoinRegisterNumberLines(std::u16string& text) {
  // Exactly three: a fourth number before or after is no register.
  return JoinFirstRun(text, 3, [](const std::vector<std::u16string>& l, std::size_t i) {
    return IsLoneNumberLine(l[i]) && IsLoneNumberLine(l[i + 1]) && IsLoneNumberLine(l[i + 2]) &&
           !(i > 0 && IsLoneNumberLine(l[i - 1])) && !(i + 3 < l.size() && IsLoneNumberLine(l[i + 3]));
  });
}

std::u16string& JoinRegistrationToDateLine(std::u16string& text) {
  return JoinFirstRun(text, 2, [](const std::vector<std::u16string>& l, std::size_t i) {
    const std::optional<FoundDate> date = FindCheckedDate(l[i + 1]);
    return IsLoneNumberLine(l[i]) && date && date->start == 0;
  });
}

std::u16string& JoinBirthPlaceToDateLine(std::u16string& text) {
  return JoinFirstRun(text, 2, [](const std::vector<std::u16string>& l, std::size_t i) {
    // One word, as the standing rule joins it, or a listed place: two
    // parents' names before a date are no place.
    const bool place = IsLettersOnly(l[i]) && (WordsOf(l[i]).size() == 1 || FitsKind(ValueKind::kPlace, l[i]));
    const std::optional<FoundDate> date = FindCheckedDate(l[i + 1]);
    if (!place || !date) return false;
    const auto dateStart = l[i + 1].begin() + static_cast<std::ptrdiff_t>(date->start);
    return std::none_of(l[i + 1].begin(), dateStart, IsLetterOrDigit);
  });
}

std::u16string& JoinParentNameLines(std::u16string& text) {
  // A place of birth on a line of its own would be no parent's name: the
  // line after the names holds the place and the date.
  return JoinFirstRun(text, 2, [](const std::vector<std::u16string>& l, std::size_t i) {
    return i > 0 && IsThreeNumbers(l[i - 1]) && IsLettersOnly(l[i]) && IsLettersOnly(l[i + 1]) && i + 2 < l.size() &&
           IsPlaceAndDateLine(l[i + 2]);
  });
}

std::u16string& JoinIssuerToBloodGroupLine(std::u16string& text) {
  return JoinFirstRun(text, 2, [](const std::vector<std::u16string>& l, std::size_t i) {
    return IsBloodGroupAlone(l[i]) && IsLoneNumberLine(l[i + 1]);
  });
}

std::u16string& JoinIssueReasonLine(std::u16string& text) {
  return JoinFirstRun(text, 2, [](const std::vector<std::u16string>& l, std::size_t i) {
    return IsPlaceLine(l[i]) && !IsIssueReason(l[i]) && IsIssueReason(l[i + 1]);
  });
}
