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

bool IsQuoteOrStop(char16_t c) { return std::u16string_view(u"\"'`”“’‘.,:;").find(c) != std::u16string_view::npos; }

// The listed place at the end of a line: its last word, or its last two
// words ("RİZE PAZAR"), spelled as the place list spells them; a speck's
// mark at a word's end ("AĞRI” DOĞUBAYAZIT") is no part of it.
std::optional<std::u16string> PlaceAtEnd(const FieldList& words) {
  for (std::size_t count : {2u, 1u}) {
    if (words.size() < count) continue;
    FieldList tail(words.end() - static_cast<std::ptrdiff_t>(count), words.end());
    for (std::u16string& word : tail) {
      while (word.size() > 1 && IsQuoteOrStop(word.back())) word.pop_back();
    }
    const std::u16string value = SpelledValueOfKind(JoinWords(tail.begin(), tail.end()), ValueKind::kPlace);
    if (FitsKind(ValueKind::kPlace, value)) return value;
  }
  return std::nullopt;
}

// The extractor counted lines from a heading the engine did not read and
// put a value one field off: `field` holds what the printed order gives
// another field.
bool HoldsValueOfOtherField(const FieldList& fields, const FieldList& byOrder, std::size_t field) {
  for (std::size_t other = 0; other < byOrder.size(); ++other) {
    if (other != field && !byOrder[other].empty() && fields[field] == byOrder[other]) return true;
  }
  return false;
}

}  // namespace

FieldList FrontValuesByOrder(std::u16string_view text) {
  FieldList values(kFrontFieldCount);
  const FieldList lines = TrimmedLines(text);
  std::vector<FieldList> words;
  for (const std::u16string& line : lines) words.push_back(WordsOf(line));

  // A surname can be a district's name too ("YILDIRIM"): the place is the
  // first line ending in a listed place after two lines ending in names,
  // else the first line ending in one.
  std::optional<std::size_t> placeLine;
  std::optional<std::size_t> firstPlaceLine;
  std::size_t nameLines = 0;
  for (std::size_t i = 0; i < words.size() && !placeLine; ++i) {
    // The place is printed before the date of issue: a word after it that
    // reads as a place is another field's ("GÖZLÜK" one letter from
    // "KOZLUK"). The engine may put the number's line first, so it is no
    // such bound.
    if (FindCheckedDate(lines[i])) break;
    if (PlaceAtEnd(words[i])) {
      if (!firstPlaceLine) firstPlaceLine = i;
      if (nameLines >= 2) placeLine = i;
    }
    if (!Tail(words[i], IsCapitalWord).empty()) ++nameLines;
  }
  if (!placeLine) placeLine = firstPlaceLine;
  if (!placeLine) return values;
  values[kFrontPlaceOfIssue] = *PlaceAtEnd(words[*placeLine]);
  if (!placeLine) return values;

  std::vector<std::u16string> names;
  for (std::size_t i = 0; i < *placeLine; ++i) {
    std::u16string name = Tail(words[i], IsCapitalWord);
    if (!name.empty()) names.push_back(std::move(name));
  }
  if (names.size() >= 2) {
    values[kFrontName] = SpelledValueOfKind(names[names.size() - 2], ValueKind::kName);
    values[kFrontSurname] = SpelledValueOfKind(names.back(), ValueKind::kName);
  }
  for (std::size_t i = *placeLine + 1; i < words.size(); ++i) {
    if (values[kFrontLicenceNumber].empty()) {
      const std::u16string number = CheckedNumber(words[i].back(), kFewestNumberDigits, kMostNumberDigits);
      if (!number.empty()) {
        values[kFrontLicenceNumber] = number;
        continue;
      }
    }
    if (const std::optional<FoundDate> date = FindCheckedDate(lines[i]))
      FillIfEmpty(values[kFrontDateOfIssue], date->date);
  }
  return values;
}

void FillFrontValuesByOrder(std::u16string_view text, FieldList& fields) {
  if (fields.size() < kFrontFieldCount) return;
  const FieldList byOrder = FrontValuesByOrder(text);
  const SideSchema& schema = SchemaOf(CardSide::kLicenceFront);
  // An empty given name is the mark of a count that started a line late.
  const bool countedLate = fields[kFrontName].empty();
  for (std::size_t field = 0; field < kFrontDevices; ++field) {
    if (byOrder[field].empty()) continue;
    if (!FitsKind(schema.fields[field].kind, fields[field]) ||
        (countedLate && HoldsValueOfOtherField(fields, byOrder, field)))
      fields[field] = byOrder[field];
  }
}
