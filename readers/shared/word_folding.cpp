#include "readers/shared/word_folding.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

char16_t FoldedLetter(char16_t c) {
  switch (c) {
    case u'Ş':
    case u'ş': return u'S';
    case u'Ç':
    case u'ç': return u'C';
    case u'Ğ':
    case u'ğ': return u'G';
    case u'Ü':
    case u'ü':
    case u'Û':
    case u'û': return u'U';
    case u'Ö':
    case u'ö': return u'O';
    case u'İ':
    case u'ı':
    case u'Î':
    case u'î': return u'I';
    case u'Â':
    case u'â': return u'A';
    default: break;
  }
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  return c;
}

std::u16string Folded(std::u16string_view word) {
  std::u16string folded(word);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldedLetter);
  return folded;
}

int BoundedDistance(std::u16string_view a, std::u16string_view b, int bound, std::vector<int>& row) {
  const int sizeA = static_cast<int>(a.size());
  const int sizeB = static_cast<int>(b.size());
  if (std::abs(sizeA - sizeB) > bound) return bound + 1;
  row.resize(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (int i = 1; i <= sizeA; ++i) {
    int diagonal = row[0];
    row[0] = i;
    int rowMinimum = row[0];
    for (int j = 1; j <= sizeB; ++j) {
      const int above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      rowMinimum = std::min(rowMinimum, row[j]);
    }
    if (rowMinimum > bound) return bound + 1;
  }
  return std::min(row[sizeB], bound + 1);
}
