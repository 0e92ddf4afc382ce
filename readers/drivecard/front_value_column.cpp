#include "readers/drivecard/front_value_column.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "readers/shared/text_helpers.h"

namespace {

constexpr std::size_t kColumnTolerance = 3;
constexpr std::size_t kColumnLines = 3;

bool HoldsValueWord(std::u16string_view part) {
  const FieldList words = WordsOf(part);
  return std::any_of(words.begin(), words.end(), [](const std::u16string& word) { return IsValueWord(word); });
}

// Where the part after the line's last column gap starts, or npos.
std::size_t AfterLastColumnGap(std::u16string_view line) {
  const std::u16string gap(kColumnGapBlanks, u' ');
  const std::size_t lastWord = line.find_last_not_of(u' ');
  if (lastWord == std::u16string_view::npos) return std::u16string_view::npos;
  const std::size_t found = line.rfind(gap, lastWord);
  const std::size_t firstWord = line.find_first_not_of(u' ');
  if (found == std::u16string_view::npos || found < firstWord) return std::u16string_view::npos;
  return line.find_first_not_of(u' ', found);
}

std::vector<std::u16string_view> LinesOf(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Where most values start after a column gap, when kColumnLines lines at
// least agree (within kColumnTolerance); npos otherwise. Two lines can
// agree by chance where labels stand on their values' lines.
std::size_t ValueColumn(const std::vector<std::u16string_view>& lines) {
  std::vector<std::size_t> starts;
  for (std::u16string_view line : lines) {
    const std::size_t value = AfterLastColumnGap(line);
    if (value != std::u16string_view::npos && HoldsValueWord(line.substr(value))) starts.push_back(value);
  }
  std::size_t best = std::u16string_view::npos, bestCount = kColumnLines - 1;
  for (std::size_t candidate : starts) {
    const auto near = std::count_if(starts.begin(), starts.end(), [&](std::size_t s) {
      return s + kColumnTolerance >= candidate && s <= candidate + kColumnTolerance;
    });
    if (static_cast<std::size_t>(near) > bestCount) best = candidate, bestCount = static_cast<std::size_t>(near);
  }
  return best;
}

}  // namespace

std::u16string& KeepValueColumn(std::u16string& text) {
  const std::size_t column = ValueColumn(LinesOf(text));
  if (column == std::u16string_view::npos) return text;
  return RewriteLines(text, [column](std::u16string_view line) {
    const std::size_t value = AfterLastColumnGap(line);
    // A gap far from the column is a value's own (a letter-spaced face sets
    // wide blanks between the words of "HASAN SELÇUK").
    const bool atColumn = value != std::u16string_view::npos && value + kColumnTolerance >= column &&
                          value <= column + kColumnTolerance;
    return std::u16string(atColumn && HoldsValueWord(line.substr(value)) ? line.substr(value) : line);
  });
}
