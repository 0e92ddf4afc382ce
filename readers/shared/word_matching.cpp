#include "readers/shared/word_matching.h"

#include <algorithm>
#include <vector>

#include "readers/shared/word_folding.h"

namespace {

// Shorter words lie one edit away from too many others.
constexpr std::size_t kShortestWordForOneEdit = 5;
constexpr std::size_t kShortestWordForTwoEdits = 8;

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

std::u16string_view OnlyNearWord(std::u16string_view read, std::span<const std::u16string_view> candidates) {
  if (read.empty()) return {};
  if (const auto listed = std::find(candidates.begin(), candidates.end(), read); listed != candidates.end()) {
    return *listed;
  }
  const std::u16string folded = Folded(read);
  for (int edits = 0; edits <= MostEditsFor(folded.size()); ++edits) {
    const TierResult tier = OnlyCandidate(candidates, [&](std::u16string_view candidate) {
      return BoundedDistance(folded, Folded(candidate), edits) <= edits;
    });
    if (tier.several) return {};
    if (!tier.word.empty()) return tier.word;
  }
  return {};
}
