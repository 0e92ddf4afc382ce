#include "readers/shared/value_line_joins.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

// The text's non-empty lines, trimmed of blanks at both ends.
std::vector<std::u16string> Lines(std::u16string_view text) {
  FieldList lines;
  SplitTokens(text, text.size(), u"\r\n", lines);
  std::vector<std::u16string> kept;
  for (std::u16string& line : lines) {
    TrimRight(TrimLeft(line));
    if (!line.empty()) kept.push_back(std::move(line));
  }
  return kept;
}

std::u16string Joined(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text.append(line).append(u"\n");
  return text;
}

bool IsLoneNumber(std::u16string_view line) { return !line.empty() && std::all_of(line.begin(), line.end(), IsDigit); }

bool IsThreeNumbers(std::u16string_view line) {
  const FieldList words = WordsOf(line);
  return words.size() == 3 &&
         std::all_of(words.begin(), words.end(), [](const std::u16string& w) { return IsLoneNumber(w); });
}

bool IsLettersOnly(std::u16string_view line) {
  return std::any_of(line.begin(), line.end(), IsLetter) &&
         std::all_of(line.begin(), line.end(), [](char16_t c) { return IsLetter(c) || c == u' '; });
}

bool IsPlaceLine(std::u16string_view line) {
  return std::any_of(line.begin(), line.end(), IsLetter) && std::none_of(line.begin(), line.end(), IsDigit);
}

}  // namespace

std::u16string& JoinRegisterNumberLines(std::u16string& text) {
  std::vector<std::u16string> lines = Lines(text);
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    if (!IsLoneNumber(lines[i]) || !IsLoneNumber(lines[i + 1]) || !IsLoneNumber(lines[i + 2])) continue;
    if (i + 3 < lines.size() && IsLoneNumber(lines[i + 3])) return text;  // more than three: not the register
    lines[i] += u" " + lines[i + 1] + u" " + lines[i + 2];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    text = Joined(lines);
    return text;
  }
  return text;
}

std::u16string& JoinRegistrationToDateLine(std::u16string& text) {
  std::vector<std::u16string> lines = Lines(text);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::optional<FoundDate> date = FindCheckedDate(lines[i + 1]);
    if (!IsLoneNumber(lines[i]) || !date || date->start != 0) continue;
    lines[i] += u" " + lines[i + 1];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    text = Joined(lines);
    return text;
  }
  return text;
}

std::u16string& JoinParentNameLines(std::u16string& text) {
  std::vector<std::u16string> lines = Lines(text);
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    if (!IsThreeNumbers(lines[i]) || !IsLettersOnly(lines[i + 1]) || !IsLettersOnly(lines[i + 2])) continue;
    // The line after them holds the place and date of birth; a place of
    // birth on a line of its own would be no parent's name.
    const std::optional<FoundDate> date = FindCheckedDate(lines[i + 3]);
    const std::u16string_view beforeDate = std::u16string_view(lines[i + 3]).substr(0, date ? date->start : 0);
    if (!date || std::none_of(beforeDate.begin(), beforeDate.end(), IsLetter)) return text;
    lines[i + 1] += u" " + lines[i + 2];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    text = Joined(lines);
    return text;
  }
  return text;
}

std::u16string& JoinIssuerToBloodGroupLine(std::u16string& text) {
  std::vector<std::u16string> lines = Lines(text);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const bool bloodGroupAlone = WordsOf(lines[i - 1]).size() == 1 && lines[i - 1].find(u"RH") != std::u16string::npos;
    if (!bloodGroupAlone || !IsLoneNumber(lines[i])) continue;
    lines[i - 1] += u" " + lines[i];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    text = Joined(lines);
    return text;
  }
  return text;
}

std::u16string& JoinIssueReasonLine(std::u16string& text) {
  std::vector<std::u16string> lines = Lines(text);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!IsClosedSetValue(ClosedSet::kIssueReason, lines[i]) || !IsPlaceLine(lines[i - 1])) continue;
    if (IsClosedSetValue(ClosedSet::kIssueReason, lines[i - 1])) continue;
    lines[i - 1] += u" " + lines[i];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    text = Joined(lines);
    return text;
  }
  return text;
}
