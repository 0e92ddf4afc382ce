#include "readers/drivecard/front_values_by_order.h"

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

constexpr std::size_t kFewestNumberDigits = 5;
constexpr std::size_t kMostNumberDigits = 8;

// The words at the end of `words` for which `fits` holds, joined.
template <typename Fits>
std::u16string Tail(const FieldList& words, Fits fits) {
  std::size_t first = words.size();
  while (first > 0 && fits(words[first - 1])) --first;
  return JoinWords(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
}

// The listed place at the end of a line: its last word, or its last two
// words ("RİZE PAZAR"), spelled as the place list spells them.
std::optional<std::u16string> PlaceAtEnd(const FieldList& words) {
  for (std::size_t count : {2u, 1u}) {
    if (words.size() < count) continue;
    const std::u16string value =
        SpelledValueOfKind(JoinWords(words.end() - static_cast<std::ptrdiff_t>(count), words.end()), ValueKind::kPlace);
    if (FitsKind(ValueKind::kPlace, value)) return value;
  }
  return std::nullopt;
}

}  // namespace

void FillFrontValuesByOrder(std::u16string_view text, FieldList& fields) {
  if (fields.size() < kFrontFieldCount) return;
  const FieldList lines = TrimmedLines(text);
  std::vector<FieldList> words;
  for (const std::u16string& line : lines) words.push_back(WordsOf(line));

  std::optional<std::size_t> placeLine;
  for (std::size_t i = 0; i < words.size() && !placeLine; ++i) {
    if (std::optional<std::u16string> place = PlaceAtEnd(words[i])) {
      placeLine = i;
      FillIfEmpty(fields[kFrontPlaceOfIssue], std::move(*place));
    }
  }
  if (!placeLine) return;

  std::vector<std::u16string> names;
  for (std::size_t i = 0; i < *placeLine; ++i) {
    std::u16string name = Tail(words[i], IsCapitalWord);
    if (!name.empty()) names.push_back(std::move(name));
  }
  if (names.size() >= 2) {
    FillIfEmpty(fields[kFrontName], SpelledValueOfKind(names[names.size() - 2], ValueKind::kName));
    FillIfEmpty(fields[kFrontSurname], SpelledValueOfKind(names.back(), ValueKind::kName));
  }
  for (std::size_t i = *placeLine + 1; i < words.size(); ++i) {
    if (fields[kFrontLicenceNumber].empty()) {
      const std::u16string number = CheckedNumber(words[i].back(), kFewestNumberDigits, kMostNumberDigits);
      if (!number.empty()) {
        fields[kFrontLicenceNumber] = number;
        continue;
      }
    }
    if (const std::optional<FoundDate> date = FindCheckedDate(lines[i]))
      FillIfEmpty(fields[kFrontDateOfIssue], date->date);
  }
}
