#include "readers/citizencard/id_front_values_by_order.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "readers/shared/card_sides.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"
#include "readers/shared/value_helpers.h"

namespace {

constexpr std::size_t kNameLines = 4;
constexpr std::size_t kFewestNumberDigits = 5;
constexpr std::size_t kMostNumberDigits = 7;

bool IsNameLine(const FieldList& words) {
  return !words.empty() && std::all_of(words.begin(), words.end(), [](const auto& w) { return IsCapitalWord(w); });
}

// The first of `kNameLines` name lines in a row.
std::optional<std::size_t> FirstNameLine(const std::vector<FieldList>& words) {
  for (std::size_t i = 0; i + kNameLines <= words.size(); ++i) {
    if (std::all_of(words.begin() + i, words.begin() + i + kNameLines, IsNameLine)) return i;
  }
  return std::nullopt;
}

void FillSerialAndNumber(const std::vector<FieldList>& words, std::size_t before, FieldList& fields) {
  for (std::size_t i = 0; i < before; ++i) {
    if (words[i].size() < 2 || !FitsKind(ValueKind::kSerial, words[i][0]) || words[i][0].size() != 3) continue;
    FillIfEmpty(fields[kIdFrontSerial], words[i][0]);
    FillIfEmpty(fields[kIdFrontDocumentNumber], CheckedNumber(words[i][1], kFewestNumberDigits, kMostNumberDigits));
    return;
  }
}

// A birthplace is any place a holder was born in, a village or a district
// under its name of the day ("EYÜP") among them: the list's places and any
// capital words of a place's length.
bool CanBeBirthplace(const std::u16string& place) {
  constexpr std::size_t kShortestPlace = 3;
  return FitsKind(ValueKind::kPlace, place) || (place.size() >= kShortestPlace && FitsKind(ValueKind::kName, place));
}

// The place of birth opens line `at`; the date of birth follows it there or
// on the next line.
void FillBirth(const FieldList& lines, const std::vector<FieldList>& words, std::size_t at, FieldList& fields) {
  const FieldList& placeWords = words[at];
  std::size_t placeEnd = 0;
  while (placeEnd < placeWords.size() && IsCapitalWord(placeWords[placeEnd])) ++placeEnd;
  const std::u16string place = SpelledValueOfKind(
      JoinWords(placeWords.begin(), placeWords.begin() + static_cast<std::ptrdiff_t>(placeEnd)), ValueKind::kPlace);
  if (CanBeBirthplace(place)) FillIfEmpty(fields[kIdFrontBirthplace], place);
  std::optional<FoundDate> date = FindCheckedDate(lines[at]);
  if (!date && placeEnd == placeWords.size() && at + 1 < lines.size()) date = FindCheckedDate(lines[at + 1]);
  if (date) FillIfEmpty(fields[kIdFrontDateOfBirth], date->date);
}

}  // namespace

void FillIdFrontValuesByOrder(std::u16string_view text, FieldList& fields) {
  if (fields.size() < kIdFrontFieldCount) return;
  const FieldList lines = TrimmedLines(text);
  std::vector<FieldList> words;
  for (const std::u16string& line : lines) words.push_back(WordsOf(line));
  const std::optional<std::size_t> first = FirstNameLine(words);
  if (!first) return;

  const IdFrontField names[] = {kIdFrontSurname, kIdFrontGivenName, kIdFrontFather, kIdFrontMother};
  for (std::size_t k = 0; k < kNameLines; ++k) {
    const FieldList& line = words[*first + k];
    FillIfEmpty(fields[names[k]], SpelledValueOfKind(JoinWords(line.begin(), line.end()), ValueKind::kName));
  }
  FillSerialAndNumber(words, *first, fields);
  if (*first + kNameLines < words.size()) FillBirth(lines, words, *first + kNameLines, fields);
}
