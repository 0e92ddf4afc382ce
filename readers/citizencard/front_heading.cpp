#include "readers/citizencard/front_heading.h"

#include <string>
#include <vector>

#include "readers/shared/char_classes.h"
#include "readers/shared/word_folding.h"

bool ShowsFrontHeading(std::u16string_view pageText) {
  const std::u16string headingWords[] = {Folded(u"CUMHURİYETİ"), Folded(u"CÜZDANI")};
  std::vector<int> row;
  std::u16string word;
  const auto isHeadingWord = [&]() {
    const std::u16string folded = Folded(word);
    // Not shorter than the heading word: "CUMHURİYET" is a neighbourhood's
    // name as well.
    constexpr int kMostWrong = 2;
    for (const std::u16string& heading : headingWords) {
      if (folded.size() >= heading.size() && BoundedDistance(folded, heading, kMostWrong, row) <= kMostWrong)
        return true;
    }
    return false;
  };
  for (char16_t c : pageText) {
    if (IsLetter(c)) {
      word.push_back(c);
      continue;
    }
    if (!word.empty() && isHeadingWord()) return true;
    word.clear();
  }
  return !word.empty() && isHeadingWord();
}
