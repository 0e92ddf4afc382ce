#include "readers/shared/scraps_around_values.h"

#include <algorithm>

#include "readers/shared/char_classes.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/neighbourhood_list.h"
#include "readers/shared/place_list.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

constexpr std::size_t kShortestTail = 3;

// What a cut may take off the front of a word: something no capital-letter
// name holds (a small letter, a digit, a mark).
bool IsCuttable(std::u16string_view cut) {
  return std::any_of(cut.begin(), cut.end(), [](char16_t c) { return !IsCapitalLetter(c); });
}

bool IsListedPlaceValue(std::u16string_view value) {
  return FitsKind(ValueKind::kPlace, SpelledValueOfKind(std::u16string(value), ValueKind::kPlace));
}

// A place's own words: listed places, provinces cut short ("ÇAN/EZİNE"),
// and marks between places.
bool IsNoPartOfAPlace(std::u16string_view word) {
  std::u16string letters;
  for (char16_t c : word) {
    if (!IsLetter(c)) break;
    letters.push_back(c);
  }
  return !letters.empty() && !IsListedPlaceValue(letters) && !StartsSomeProvince(letters) &&
         !StartsSomeProvince(SpelledValueOfKind(letters, ValueKind::kPlace));
}

bool AnyWord(std::u16string_view) { return true; }

// A province and its district the standing rules ran together
// ("ANKARAALTINDAĞ") are a listed place too: cutting into them would keep
// the district alone.
bool IsListedOrJoinedPlaces(std::u16string_view value) {
  return IsListedPlaceValue(value) ||
         (value.find(u' ') == std::u16string_view::npos && SplitJoinedPlaces(value).has_value());
}

std::optional<std::u16string> PlaceWithoutScraps(const std::u16string& value) {
  std::optional<std::u16string> tail = ListedValueWithoutScraps(value, IsListedOrJoinedPlaces, IsNoPartOfAPlace);
  if (tail) *tail = SpelledValueOfKind(*tail, ValueKind::kPlace);
  return tail;
}

// "PLACE-DD.MM.YYYY" with scraps before the place: the place part is the
// text before the last "-" ahead of the date.
std::optional<std::u16string> PlaceAndDateWithoutScraps(const std::u16string& value) {
  const std::optional<FoundDate> date = FindCheckedDate(value);
  if (!date) return std::nullopt;
  const std::size_t separator = value.rfind(u'-', date->start);
  if (separator == std::u16string::npos || separator == 0) return std::nullopt;
  const std::optional<std::u16string> place = PlaceWithoutScraps(value.substr(0, separator));
  if (!place) return std::nullopt;
  return *place + value.substr(separator);
}

}  // namespace

std::optional<std::u16string> ListedValueWithoutScraps(std::u16string_view value,
                                                       const std::function<bool(std::u16string_view)>& listed,
                                                       const std::function<bool(std::u16string_view)>& droppable) {
  if (listed(value)) return std::nullopt;
  const FieldList words = WordsOf(value);
  // A name of capitals after a listed value may be a place's own older name
  // ("İSTANBUL EYÜP"): only scraps go from the end, words of small letters or
  // marks ("Mk") or of a letter or two.
  const auto droppableAtEnd = [&](const std::u16string& word) {
    constexpr std::size_t kLongestScrap = 2;
    return droppable(word) && (!IsCapitalWord(word) || word.size() <= kLongestScrap);
  };
  // Fewest words dropped first, those at the front before those at the end.
  for (std::size_t dropped = 1; dropped < words.size(); ++dropped) {
    for (std::size_t first = dropped + 1; first-- > 0;) {
      const std::size_t end = words.size() - (dropped - first);
      const auto begin = words.begin() + static_cast<std::ptrdiff_t>(first);
      const auto stop = words.begin() + static_cast<std::ptrdiff_t>(end);
      if (!std::all_of(words.begin(), begin, droppable) || !std::all_of(stop, words.end(), droppableAtEnd)) continue;
      const std::u16string kept = JoinWords(begin, stop);
      if (listed(kept)) return kept;
    }
  }
  for (std::size_t first = 0; first < words.size(); ++first) {
    if (first > 0 && !droppable(words[first - 1])) break;
    const std::u16string& word = words[first];
    const std::u16string rest = JoinWords(words.begin() + static_cast<std::ptrdiff_t>(first + 1), words.end());
    for (std::size_t cut = 1; cut + kShortestTail <= word.size(); ++cut) {
      const std::u16string_view cutOff = std::u16string_view(word).substr(0, cut);
      if (!IsCuttable(cutOff) || !droppable(cutOff)) continue;
      const std::u16string tail = word.substr(cut) + (rest.empty() ? u"" : u" " + rest);
      if (listed(tail)) return tail;
    }
  }
  return std::nullopt;
}

FieldPass DropScrapsBeforeListedValuesPass(CardSide side) {
  return {"drop-scraps-before-listed-values", PassOrigin::kAdded, [side](FieldList& fields) {
            const SideSchema& schema = SchemaOf(side);
            for (std::size_t i = 0; i < fields.size() && i < schema.fields.size(); ++i) {
              if (fields[i].empty()) continue;
              std::optional<std::u16string> mended;
              if (schema.fields[i].kind == ValueKind::kPlace) mended = PlaceWithoutScraps(fields[i]);
              if (schema.fields[i].kind == ValueKind::kPlaceAndDate) mended = PlaceAndDateWithoutScraps(fields[i]);
              if (schema.fields[i].kind == ValueKind::kNeighbourhood)
                mended = ListedValueWithoutScraps(fields[i], IsListedNeighbourhood, AnyWord);
              if (mended) fields[i] = std::move(*mended);
            }
          }};
}

FieldPass DropMarksAroundNumbersPass(CardSide side) {
  return {"drop-marks-around-numbers", PassOrigin::kAdded, [side](FieldList& fields) {
            const SideSchema& schema = SchemaOf(side);
            for (std::size_t i = 0; i < fields.size() && i < schema.fields.size(); ++i) {
              if (schema.fields[i].kind != ValueKind::kNumber) continue;
              // Blanks are no marks: the standing rules end some numbers with one.
              const auto isMark = [](char16_t c) { return c != u' ' && !IsLetterOrDigit(c); };
              // A mark a blank away from the digits may be a digit misread ("5 ©" for "50").
              std::u16string_view value = fields[i];
              const std::size_t lead = value.size();
              while (!value.empty() && isMark(value.front())) value.remove_prefix(1);
              const bool leadCut = value.size() < lead;
              const std::size_t tail = value.size();
              while (!value.empty() && isMark(value.back())) value.remove_suffix(1);
              const bool tailCut = value.size() < tail;
              if (value.empty() || (!leadCut && !tailCut)) continue;
              if (tailCut && value.back() == u' ') continue;
              while (!value.empty() && value.front() == u' ') value.remove_prefix(1);
              if (!value.empty() && std::all_of(value.begin(), value.end(), IsDigit)) fields[i] = std::u16string(value);
            }
          }};
}
