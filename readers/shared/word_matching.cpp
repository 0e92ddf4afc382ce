#include "readers/shared/word_matching.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// Shorter words lie one edit away from too many others.
constexpr std::size_t kShortestWordForOneEdit = 5;
constexpr std::size_t kShortestWordForTwoEdits = 8;

char16_t FoldedLetter(char16_t c) {
  switch (c) {
    case u'Ş': case u'ş': return u'S';
    case u'Ç': case u'ç': return u'C';
    case u'Ğ': case u'ğ': return u'G';
    case u'Ü': case u'ü': case u'Û': case u'û': return u'U';
    case u'Ö': case u'ö': return u'O';
    case u'İ': case u'ı': case u'Î': case u'î': return u'I';
    case u'Â': case u'â': return u'A';
    default: break;
  }
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  return c;
}

int MostEditsFor(std::size_t length) {
  if (length >= kShortestWordForTwoEdits) return 2;
  if (length >= kShortestWordForOneEdit) return 1;
  return 0;
}

// The one distinct candidate that `accepts`: its word, an empty word for
// none, or `several` for two different ones.
struct TierResult {
  std::u16string_view word;
  bool several = false;
};

template <typename Accepts>
TierResult OnlyCandidate(std::span<const std::u16string_view> candidates, Accepts accepts) {
  TierResult result;
  for (const std::u16string_view candidate : candidates) {
    if (!accepts(candidate)) continue;
    if (!result.word.empty() && result.word != candidate) return {{}, true};
    result.word = candidate;
  }
  return result;
}

}  // namespace

std::u16string FoldedTurkish(std::u16string_view word) {
  std::u16string folded(word);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldedLetter);
  return folded;
}

int BoundedEditDistance(std::u16string_view a, std::u16string_view b, int bound) {
  const int sizeA = static_cast<int>(a.size());
  const int sizeB = static_cast<int>(b.size());
  if (std::abs(sizeA - sizeB) > bound) return bound + 1;
  std::vector<int> row(b.size() + 1);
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

std::u16string_view OnlyNearWord(std::u16string_view read, std::span<const std::u16string_view> candidates) {
  if (read.empty()) return {};
  if (const auto listed = std::find(candidates.begin(), candidates.end(), read); listed != candidates.end()) {
    return *listed;
  }
  const std::u16string folded = FoldedTurkish(read);
  for (int edits = 0; edits <= MostEditsFor(folded.size()); ++edits) {
    const TierResult tier = OnlyCandidate(candidates, [&](std::u16string_view candidate) {
      return BoundedEditDistance(folded, FoldedTurkish(candidate), edits) <= edits;
    });
    if (tier.several) return {};
    if (!tier.word.empty()) return tier.word;
  }
  return {};
}
