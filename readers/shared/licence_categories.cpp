#include "readers/shared/licence_categories.h"

#include <algorithm>
#include <array>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

constexpr std::array<std::u16string_view, 17> kCategories = {
    u"M", u"A1", u"A2", u"A", u"B1", u"B", u"BE", u"C1", u"C1E", u"C", u"CE", u"D1", u"D1E", u"D", u"DE", u"F", u"G"};

bool IsRestrictionCode(std::u16string_view word) {
  const auto twoDigits = [](std::u16string_view part) {
    return part.size() == 2 && IsDigit(part[0]) && IsDigit(part[1]);
  };
  if (word.size() == 2) return twoDigits(word);
  return word.size() == 5 && word[2] == u'.' && twoDigits(word.substr(0, 2)) && twoDigits(word.substr(3));
}

bool IsExactDate(std::u16string_view word) { return word.size() == 10 && CheckedDate(word) == word; }

}  // namespace

int DateInCalendarOrder(std::u16string_view date) {
  int value = 0;
  for (std::size_t i : {6, 7, 8, 9, 3, 4, 0, 1}) value = value * 10 + (date[i] - u'0');
  return value;
}

std::span<const std::u16string_view> CardLicenceCategories() { return kCategories; }

std::optional<std::size_t> CardLicenceCategoryRow(std::u16string_view name) {
  const auto found = std::find(kCategories.begin(), kCategories.end(), name);
  if (found == kCategories.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kCategories.begin());
}

std::u16string CategoryAsPrinted(std::u16string_view word) {
  std::u16string name;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char16_t c = word[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    // the one digit of a name stands second, and is a 1 or a 2
    if (i == 1 && (c == u'I' || c == u'L' || c == u'|' || c == u'İ')) c = u'1';
    if (i == 0 && c == u'8') c = u'B';
    name.push_back(c);
  }
  return CardLicenceCategoryRow(name) ? name : std::u16string();
}

bool IsCategoryList(std::u16string_view value) {
  const FieldList words = WordsOf(value);
  if (words.empty() || JoinWords(words.begin(), words.end()) != value) return false;
  std::optional<std::size_t> previous;
  for (const std::u16string& word : words) {
    const std::optional<std::size_t> row = CardLicenceCategoryRow(word);
    if (!row || (previous && *row <= *previous)) return false;
    previous = row;
  }
  return true;
}

bool IsCategoryRow(std::u16string_view value) {
  const FieldList words = WordsOf(value);
  if (words.size() < 2 || JoinWords(words.begin(), words.end()) != value) return false;
  if (!IsExactDate(words[0]) || !IsExactDate(words[1]) || DateInCalendarOrder(words[0]) >= DateInCalendarOrder(words[1])) return false;
  return std::all_of(words.begin() + 2, words.end(), [](const std::u16string& w) { return IsRestrictionCode(w); });
}
