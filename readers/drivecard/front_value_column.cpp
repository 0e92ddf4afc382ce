#include "readers/drivecard/front_value_column.h"

#include <algorithm>
#include <string_view>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"

namespace {

bool HoldsValueWord(std::u16string_view part) {
  for (const std::u16string& word : WordsOf(part)) {
    const auto capitals = std::count_if(word.begin(), word.end(), IsCapitalLetter);
    const auto digits = std::count_if(word.begin(), word.end(), IsDigit);
    if (!IsLabelPrint(word) && (capitals >= 2 || digits > 0)) return true;
  }
  return false;
}

// Where the part after the line's last column gap starts, or npos.
std::size_t AfterLastColumnGap(std::u16string_view line) {
  const std::u16string_view gap(u"      ", kColumnGapBlanks);
  const std::size_t lastWord = line.find_last_not_of(u' ');
  if (lastWord == std::u16string_view::npos) return std::u16string_view::npos;
  const std::size_t found = line.rfind(gap, lastWord);
  const std::size_t firstWord = line.find_first_not_of(u' ');
  if (found == std::u16string_view::npos || found < firstWord) return std::u16string_view::npos;
  return line.find_first_not_of(u' ', found);
}

}  // namespace

std::u16string& KeepValueColumn(std::u16string& text) {
  std::u16string kept;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    const std::size_t value = AfterLastColumnGap(line);
    if (value != std::u16string_view::npos && HoldsValueWord(line.substr(value)))
      kept += line.substr(value);
    else
      kept += line;
    if (end == text.size()) break;
    kept.push_back(text[end]);
    start = end + 1;
  }
  text = std::move(kept);
  return text;
}
