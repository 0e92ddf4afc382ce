#pragma once
// Comparing words as OCR reads them: Turkish letters that lost their marks,
// small letters read for capitals, and a few letters more or less.
#include <string>
#include <string_view>
#include <vector>

// The letter OCR leaves when it loses a Turkish letter's mark, and the
// capital of a small letter (OCR reads some capitals as small ones). Words
// that differ only so are one word in this folded form. The circumflex
// letters of older spellings (BEKÂR) fold as well.
char16_t FoldedLetter(char16_t c);

// Every letter of `word` through FoldedLetter.
std::u16string Folded(std::u16string_view word);

// The Levenshtein distance of `a` and `b` when at most `bound`, otherwise
// bound + 1; stops as soon as a whole row exceeds the bound. `row` is
// scratch space kept across calls.
int BoundedDistance(std::u16string_view a, std::u16string_view b, int bound, std::vector<int>& row);
inline int BoundedDistance(std::u16string_view a, std::u16string_view b, int bound) {
  std::vector<int> row;
  return BoundedDistance(a, b, bound, row);
}
