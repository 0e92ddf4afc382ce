#include "readers/drivecard/licence_value_repairs.h"

#include <algorithm>
#include <optional>

#include "readers/shared/char_classes.h"
#include "readers/shared/field_list.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/word_folding.h"

namespace {

char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool IsEndMark(char16_t c) {
  constexpr std::u16string_view kMarks = u".,;:-_'\"|\u2013\u2014";
  return kMarks.find(c) != std::u16string_view::npos;
}

}  // namespace

std::u16string RemoveSpaces(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  std::copy_if(value.begin(), value.end(), std::back_inserter(out), [](char16_t c) { return c != u' '; });
  return out;
}

std::u16string& DropTrailingLetter(std::u16string& value) {
  TrimRight(value);
  if (value.size() >= 2 && value[value.size() - 2] == u' ') value.resize(value.size() - 2);
  return value;
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return AsciiUpper(x) == AsciiUpper(y); });
}

std::u16string WithoutStrayMarks(std::u16string_view value, bool finalStop) {
  FieldList words;
  SplitTokens(value, value.size(), u" ", words);
  auto hasLetterOrDigit = [](const std::u16string& word) {
    return std::any_of(word.begin(), word.end(), IsLetterOrDigit);
  };
  const auto firstWord = std::find_if(words.begin(), words.end(), hasLetterOrDigit);
  const auto lastWord = std::find_if(words.rbegin(), words.rend(), hasLetterOrDigit).base();
  const std::u16string kept = firstWord < lastWord ? JoinWords(firstWord, lastWord) : std::u16string();
  const auto first = std::find_if_not(kept.begin(), kept.end(), IsEndMark);
  auto last = std::find_if_not(kept.rbegin(), kept.rend(), IsEndMark).base();
  if (finalStop && last != kept.end() && *last == u'.') ++last;
  std::u16string trimmed = first < last ? std::u16string(first, last) : std::u16string();
  for (char16_t& c : trimmed) {
    if (c == 0x2013 || c == 0x2014) c = u'-';
  }
  return trimmed;
}

std::u16string RejoinedPlaceOfIssue(std::u16string_view place) {
  std::u16string value(place);
  // "--": one dash read twice.
  value.erase(std::unique(value.begin(), value.end(), [](char16_t a, char16_t b) { return a == u'-' && b == a; }),
              value.end());
  if (value.find_first_of(u"/-") != std::u16string::npos) return value;
  constexpr std::u16string_view kDashReadings = u"._";
  constexpr std::u16string_view kSlashReadings = u"|Iİl1J7Y";
  const std::optional<JoinedPlaces> places =
      SplitJoinedPlaces(value, std::u16string(kDashReadings) + std::u16string(kSlashReadings));
  if (!places) return value;
  const bool dash = !places->joiner.empty() && kDashReadings.find(places->joiner[0]) != std::u16string_view::npos;
  return places->first + (dash ? u"-" : u"/") + places->second;
}

std::u16string PlaceOfIssueAsPrinted(std::u16string_view place, std::u16string_view pageText) {
  const std::optional<JoinedPlaces> places =
      place.find_first_of(u"/- ") == std::u16string_view::npos ? SplitJoinedPlaces(place) : std::nullopt;
  if (!places || !places->joiner.empty()) return RejoinedPlaceOfIssue(place);
  FieldList lines;
  SplitTokens(pageText, pageText.size(), u"\r\n", lines);
  for (const std::u16string& line : lines) {
    // The two places end their line; scraps may stand before them.
    const FieldList words = WordsOf(line);
    const std::size_t n = words.size();
    if (n >= 2 && Folded(words[n - 2]) == Folded(places->first) && Folded(words[n - 1]) == Folded(places->second))
      return places->first + u" " + places->second;
  }
  return RejoinedPlaceOfIssue(place);
}

std::u16string Corrected(const std::u16string& value, std::span<const Correction> table) {
  for (const Correction& row : table) {
    if (EqualsIgnoringAsciiCase(value, row.read)) return std::u16string(row.meant);
  }
  return value;
}
