#include "readers/shared/spelling_lexicon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "readers/shared/char_classes.h"
#include "readers/shared/word_folding.h"

namespace {

// What OnlyEntryWithin and the folded-form index give for no entry and for
// more than one.
constexpr int kNoEntry = -2;
constexpr int kSeveralEntries = -1;

// A word may carry this many stray letters in front of a listed word that
// is at least this long; shorter tails match too many words by chance.
constexpr std::size_t kMostStrayLetters = 2;
// The small fixed sets (marital status, religion, reason of issue) leave a
// run of three no word to stand for but theirs ("OOOÇOĞALTMA").
constexpr std::size_t kMostStrayLettersInSmallSets = 3;
constexpr std::size_t kShortestTailAfterStray = 5;
// A scrap word in front of a name: at most this long.
constexpr std::size_t kLongestLeadingScrap = 3;
// Each of two places run together has at least this many letters.
constexpr std::size_t kShortestJoinedPart = 3;

struct LexiconIndex {
  std::vector<std::u16string_view> entries;
  std::vector<std::u16string> folded;  // entries[i] folded
  std::unordered_set<std::u16string_view> words;
  // Folded form to the index of its entry, or kSeveralEntries.
  std::unordered_map<std::u16string, int> byFolded;
};

LexiconIndex BuildIndex(Lexicon lexicon) {
  LexiconIndex index;
  index.entries = LexiconEntries(lexicon);
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    index.folded.push_back(Folded(index.entries[i]));
    index.words.insert(index.entries[i]);
    auto [it, inserted] = index.byFolded.emplace(index.folded.back(), static_cast<int>(i));
    if (!inserted) it->second = kSeveralEntries;
  }
  return index;
}

// Built once, on first use, for all the lexicons; the static's
// initialisation is thread-safe.
const LexiconIndex& IndexOf(Lexicon lexicon) {
  static const std::array<LexiconIndex, 5> indexes = {
      BuildIndex(Lexicon::kPersonNames), BuildIndex(Lexicon::kPlaceNames), BuildIndex(Lexicon::kMaritalStatus),
      BuildIndex(Lexicon::kReligion), BuildIndex(Lexicon::kIssueReason)};
  return indexes[static_cast<std::size_t>(lexicon)];
}

// The index of the one entry whose folded form is within `bound` edits of
// `folded`, kNoEntry or kSeveralEntries.
int OnlyEntryWithin(const LexiconIndex& index, std::u16string_view folded, int bound) {
  std::vector<int> row;
  int found = kNoEntry;
  for (std::size_t i = 0; i < index.folded.size(); ++i) {
    if (BoundedDistance(folded, index.folded[i], bound, row) > bound) continue;
    if (found != kNoEntry) return kSeveralEntries;
    found = static_cast<int>(i);
  }
  return found;
}

// The index of the one entry of this folded form, kNoEntry or
// kSeveralEntries.
int OnlyFoldedEntry(const LexiconIndex& index, std::u16string_view folded) {
  const auto it = index.byFolded.find(std::u16string(folded));
  return it == index.byFolded.end() ? kNoEntry : it->second;
}

// Whether the word is an entry, or stands for one by its folded form alone.
bool IsListedWord(std::u16string_view word, const LexiconIndex& index) {
  return index.words.contains(word) || OnlyFoldedEntry(index, Folded(word)) >= 0;
}

}  // namespace

std::u16string SpelledWord(std::u16string_view word, Lexicon lexicon) {
  const std::u16string unchanged(word);
  if (word.size() < 3 || !std::all_of(word.begin(), word.end(), IsLetter)) return unchanged;
  const LexiconIndex& index = IndexOf(lexicon);
  if (index.words.contains(word)) return unchanged;

  const std::u16string folded = Folded(word);
  if (auto it = index.byFolded.find(folded); it != index.byFolded.end()) {
    return it->second == kSeveralEntries ? unchanged : std::u16string(index.entries[it->second]);
  }
  // Label print or specks just in front of a value join its word ("BHOSMAN").
  const bool smallSet = lexicon != Lexicon::kPersonNames && lexicon != Lexicon::kPlaceNames;
  for (std::size_t stray = 1; stray <= (smallSet ? kMostStrayLettersInSmallSets : kMostStrayLetters); ++stray) {
    if (word.size() < stray + kShortestTailAfterStray) break;
    const int entry = OnlyFoldedEntry(index, std::u16string_view(folded).substr(stray));
    if (entry >= 0) return std::u16string(index.entries[entry]);
  }

  // Names are an open set: a name one letter away from a listed one is as
  // likely another real name as a misreading. Short words lie one edit from
  // too many others.
  if (lexicon == Lexicon::kPersonNames || word.size() < 5) return unchanged;
  int match = OnlyEntryWithin(index, folded, 1);
  // The tiny sets leave a long word few entries to stand for, so two edits
  // are still safe there.
  if (match == kNoEntry && lexicon != Lexicon::kPlaceNames && word.size() >= 6) {
    match = OnlyEntryWithin(index, folded, 2);
  }
  return match >= 0 ? std::u16string(index.entries[match]) : unchanged;
}

std::u16string SpelledValue(std::u16string_view value, Lexicon lexicon) {
  std::u16string spelled;
  spelled.reserve(value.size());
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(value.find_first_of(u" -/", start), value.size());
    spelled += SpelledWord(value.substr(start, end - start), lexicon);
    if (end == value.size()) return spelled;
    spelled.push_back(value[end]);
    start = end + 1;
  }
}

std::u16string WithoutScrapWords(std::u16string_view value, Lexicon lexicon) {
  const LexiconIndex& index = IndexOf(lexicon);
  std::vector<std::u16string_view> words;
  bool stopDropped = false;
  for (std::size_t start = 0; start < value.size();) {
    const std::size_t end = std::min(value.find(u' ', start), value.size());
    std::u16string_view word = value.substr(start, end - start);
    // A place spelled out in full takes no stop after it ("YENİŞEHİR."),
    // unlike an abbreviation ("MAH.").
    if (lexicon == Lexicon::kPlaceNames && word.size() > 1 && word.back() == u'.' &&
        index.byFolded.contains(Folded(word.substr(0, word.size() - 1)))) {
      word.remove_suffix(1);
      stopDropped = true;
    }
    // Names hold letters only: marks at a name's ends are specks ("UNAL!").
    while (lexicon == Lexicon::kPersonNames && word.size() > 1 && !IsLetterOrDigit(word.back())) word.remove_suffix(1);
    while (lexicon == Lexicon::kPersonNames && word.size() > 1 && !IsLetterOrDigit(word.front())) word.remove_prefix(1);
    if (!word.empty()) words.push_back(word);
    start = end + 1;
  }
  // A lone letter, or marks without a letter or digit ("-", ".").
  auto isScrap = [](std::u16string_view word) {
    return (word.size() == 1 && IsLetter(word[0])) || std::none_of(word.begin(), word.end(), IsLetterOrDigit);
  };
  std::size_t first = 0;
  std::size_t last = words.size();
  while (last > first + 1 && isScrap(words[last - 1])) --last;
  while (last > first + 1 && isScrap(words[first])) ++first;
  // A short word that is no name, in front of listed names, is what is left
  // of the label ("SYS ÜNAL").
  if (lexicon == Lexicon::kPersonNames && last > first + 1 && words[first].size() <= kLongestLeadingScrap &&
      !IsListedWord(words[first], index) &&
      std::all_of(words.begin() + first + 1, words.begin() + last,
                  [&](std::u16string_view word) { return IsListedWord(word, index); })) {
    ++first;
  }
  if (first == 0 && last == words.size() && lexicon != Lexicon::kPersonNames && !stopDropped)
    return std::u16string(value);
  std::u16string kept;
  for (std::size_t i = first; i < last; ++i) kept.append(kept.empty() ? u"" : u" ").append(words[i]);
  return kept;
}

std::optional<JoinedPlaces> SplitJoinedPlaces(std::u16string_view word, std::u16string_view joiners) {
  if (word.size() < 2 * kShortestJoinedPart) return std::nullopt;
  const LexiconIndex& index = IndexOf(Lexicon::kPlaceNames);
  if (IsListedWord(word, index)) return std::nullopt;
  auto placeAt = [&](std::size_t start, std::size_t end) {
    const std::u16string_view part = word.substr(start, end - start);
    if (part.size() < kShortestJoinedPart || !std::all_of(part.begin(), part.end(), IsLetter)) return kNoEntry;
    return OnlyFoldedEntry(index, Folded(part));
  };
  for (std::size_t cut = kShortestJoinedPart; cut + kShortestJoinedPart <= word.size(); ++cut) {
    const int head = placeAt(0, cut);
    if (head < 0) continue;
    if (const int tail = placeAt(cut, word.size()); tail >= 0) {
      return JoinedPlaces{std::u16string(index.entries[head]), u"", std::u16string(index.entries[tail])};
    }
    if (joiners.find(word[cut]) == std::u16string_view::npos) continue;
    if (const int tail = placeAt(cut + 1, word.size()); tail >= 0) {
      return JoinedPlaces{std::u16string(index.entries[head]), std::u16string(1, word[cut]),
                          std::u16string(index.entries[tail])};
    }
  }
  return std::nullopt;
}

std::optional<Lexicon> LexiconOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::kName: return Lexicon::kPersonNames;
    case ValueKind::kPlace:
    case ValueKind::kPlaceAndDate:
    case ValueKind::kNeighbourhood: return Lexicon::kPlaceNames;
    case ValueKind::kMaritalStatus: return Lexicon::kMaritalStatus;
    case ValueKind::kReligion: return Lexicon::kReligion;
    case ValueKind::kIssueReason: return Lexicon::kIssueReason;
    default: return std::nullopt;
  }
}

std::u16string SpelledValueOfKind(std::u16string_view value, ValueKind kind) {
  const std::optional<Lexicon> lexicon = LexiconOf(kind);
  if (!lexicon) return std::u16string(value);
  const bool namesOrPlaces = lexicon == Lexicon::kPersonNames || lexicon == Lexicon::kPlaceNames;
  return SpelledValue(namesOrPlaces ? WithoutScrapWords(value, *lexicon) : std::u16string(value), *lexicon);
}

void SpellFields(FieldList& fields, const SideSchema& schema) {
  const std::size_t count = std::min(fields.size(), schema.fields.size());
  for (std::size_t i = 0; i < count; ++i) fields[i] = SpelledValueOfKind(fields[i], schema.fields[i].kind);
}

FieldPass SpellByKindPass(CardSide side) {
  return {"spell-by-kind", PassOrigin::kAdded, [side](FieldList& fields) { SpellFields(fields, SchemaOf(side)); }};
}
