#include "readers/cardlicence/numbered_fields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "readers/shared/card_sides.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/identity_number.h"
#include "readers/shared/licence_categories.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"
#include "readers/shared/value_helpers.h"

namespace {

constexpr std::array<std::u16string_view, 9> kFieldNumbers = {u"1",  u"2",  u"3", u"4a", u"4b",
                                                              u"4c", u"4d", u"5", u"9"};

// A 4 whose letter the engine lost ("4."): one of 4a to 4d.
constexpr std::u16string_view kLetterLost = u"4";

bool IsNumberMark(char16_t c) { return c == u'.' || c == u',' || c == u':' || c == u';'; }

char16_t SmallLetter(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// A number's digit as the engine may read it beside its mark.
char16_t DigitBesideMark(char16_t c) {
  switch (c) {
    case u'l': case u'I': case u'|': case u'i': case u'İ': return u'1';
    case u'S': case u's': return u'5';
    case u'g': return u'9';
    default: return c;
  }
}

bool IsFieldNumber(std::u16string_view text) {
  return std::find(kFieldNumbers.begin(), kFieldNumbers.end(), text) != kFieldNumbers.end();
}

// "1.YILMAZ", "4a.24.06.2022": the number and its value glued by the mark.
std::pair<std::u16string, std::u16string> SplitGluedNumber(std::u16string_view word) {
  const std::size_t mark = word.find_first_of(u".,:");
  if (mark == std::u16string_view::npos || mark == 0 || mark + 1 >= word.size() || mark > 2) return {};
  std::u16string number = FieldNumberOf(word.substr(0, mark + 1));
  if (number.empty()) return {};
  return {std::move(number), std::u16string(word.substr(mark + 1))};
}

std::u16string TrimmedMarks(std::u16string value) {
  const auto isEdge = [](char16_t c) { return c == u' ' || IsNumberMark(c) || c == u'-' || c == u'_'; };
  while (!value.empty() && isEdge(value.back())) value.pop_back();
  std::size_t lead = 0;
  while (lead < value.size() && isEdge(value[lead])) ++lead;
  return value.substr(lead);
}

// "MUŞ / VARTO" as printed: no blanks around the slash.
std::u16string WithoutBlanksAroundSlash(std::u16string value) {
  std::u16string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == u' ' && ((i + 1 < value.size() && value[i + 1] == u'/') || (!out.empty() && out.back() == u'/')))
      continue;
    out.push_back(value[i]);
  }
  return out;
}

std::u16string DateIn(std::u16string_view value) {
  const auto found = FindCheckedDate(value);
  return found ? found->date : std::u16string();
}

std::u16string IdentityNumberIn(std::u16string_view value) {
  for (const std::u16string& word : WordsOf(value)) {
    if (IsValidIdentityNumber(word)) return word;
    if (std::u16string mended = RepairedIdentityNumber(word); !mended.empty()) return mended;
  }
  // the engine may break the eleven digits with a blank
  const std::u16string joined = KeepDigits(value);
  return IsValidIdentityNumber(joined) ? joined : std::u16string();
}

std::u16string NumberIn(std::u16string_view value) {
  for (const std::u16string& word : WordsOf(value)) {
    if (std::u16string number = CheckedNumber(TrimmedMarks(word), 4, 12); !number.empty()) return number;
  }
  return {};
}

// A word of categories the engine ran together ("BBE", "BC1"), split into
// names in the table's order; empty when it is no such run.
FieldList SplitCategoryRun(std::u16string_view word, std::optional<std::size_t> after = std::nullopt) {
  if (word.empty()) return {};
  for (std::size_t length = std::min<std::size_t>(3, word.size()); length > 0; --length) {
    const std::u16string name = CategoryAsPrinted(word.substr(0, length));
    const std::optional<std::size_t> row = CardLicenceCategoryRow(name);
    if (!row || (after && *row <= *after)) continue;
    if (length == word.size()) return {name};
    FieldList rest = SplitCategoryRun(word.substr(length), row);
    if (rest.empty()) continue;
    rest.insert(rest.begin(), name);
    return rest;
  }
  return {};
}

// A name's tail the engine set apart ("C 1", "D1 E"): the name it makes
// with the name before it, or empty.
std::u16string JoinedWithTail(const FieldList& names, std::u16string_view tail) {
  if (names.empty() || tail.size() != 1) return {};
  return CategoryAsPrinted(names.back() + std::u16string(tail));
}

std::u16string CategoriesIn(std::u16string_view value) {
  FieldList names;
  for (const std::u16string& word : WordsOf(value)) {
    const std::u16string trimmed = TrimmedMarks(word);
    if (std::u16string joined = JoinedWithTail(names, trimmed); !joined.empty()) {
      names.back() = std::move(joined);
    } else if (std::u16string name = CategoryAsPrinted(trimmed); !name.empty()) {
      names.push_back(std::move(name));
    } else {
      for (std::u16string& part : SplitCategoryRun(trimmed)) names.push_back(std::move(part));
    }
  }
  return JoinWords(names.begin(), names.end());
}

// Field 3: the date, then the place after it.
void SplitBirth(std::u16string_view value, FieldList& fields) {
  const auto found = FindCheckedDate(value);
  if (!found) {
    fields[kCardFrontPlaceOfBirth] = KeepLetters(value).empty() ? u"" : TrimmedMarks(std::u16string(value));
    return;
  }
  fields[kCardFrontDateOfBirth] = found->date;
  fields[kCardFrontPlaceOfBirth] = TrimmedMarks(std::u16string(value.substr(found->start + found->length)));
}

// The words that can be part of a name or place: two letters or more, or a
// slash between a province and its district. Specks and photo edges the
// engine read as "(o" or "Ş" go.
std::u16string WordsOfNamesAndPlaces(std::u16string_view value) {
  FieldList kept;
  for (const std::u16string& word : WordsOf(value)) {
    const std::u16string letters = KeepLetters(word);
    if (letters.size() >= 2 || (word.find(u'/') != std::u16string::npos && !letters.empty()))
      kept.push_back(TrimmedMarks(word));
  }
  return JoinWords(kept.begin(), kept.end());
}

bool HasNameWord(std::u16string_view line) { return !WordsOfNamesAndPlaces(line).empty(); }

// Where the field numbers went with the label colour, the values stand in
// the format's fixed order: the two names, the line of field 3 (a date and
// a place), the lines of 4a and 4b (a date, then 4c or 4d), field 5 (a
// number) and field 9 (categories). Fills only the fields still empty.
void FillByPrintedOrder(std::u16string_view text, FieldList& fields) {
  const FieldList lines = TrimmedLines(text);
  // field 3: a date and a place, the earliest such date (4a's line, a date
  // and the authority, may look the same, but the holder was born first)
  std::size_t birth = lines.size();
  int birthYearFirst = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto date = FindCheckedDate(lines[i]);
    if (!date || !HasNameWord(lines[i].substr(date->start + date->length))) continue;
    const int yearFirst = DateInCalendarOrder(date->date);
    if (birth == lines.size() || yearFirst < birthYearFirst) {
      birth = i;
      birthYearFirst = yearFirst;
    }
  }
  if (birth == lines.size()) return;
  // a reading that lost a line of the order fills nothing: a later reading
  // of a better page may find it whole
  const auto datedLines = std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(birth) + 1, lines.end(),
                                        [](const std::u16string& line) { return FindCheckedDate(line).has_value(); });
  if (datedLines < 2) return;
  std::vector<std::size_t> names;
  for (std::size_t i = birth; i > 0 && names.size() < 2; --i)
    if (HasNameWord(lines[i - 1]) && !FindCheckedDate(lines[i - 1])) names.insert(names.begin(), i - 1);
  if (names.size() == 2) FillIfEmpty(fields[kCardFrontSurname], WordsOfNamesAndPlaces(lines[names[0]]));
  if (!names.empty()) FillIfEmpty(fields[kCardFrontGivenName], WordsOfNamesAndPlaces(lines[names.back()]));
  if (fields[kCardFrontDateOfBirth].empty() && fields[kCardFrontPlaceOfBirth].empty()) SplitBirth(lines[birth], fields);

  // 4a and 4b each with their date; 4c beside 4a, or on a line of its own
  // after it where the row was too wide.
  std::size_t at = birth + 1;
  int dates = 0;
  std::u16string authority;
  for (; at < lines.size() && dates < 2; ++at) {
    const auto date = FindCheckedDate(lines[at]);
    const std::u16string rest = date ? lines[at].substr(date->start + date->length) : lines[at];
    if (date) FillIfEmpty(fields[dates++ == 0 ? kCardFrontDateOfIssue : kCardFrontDateOfExpiry], date->date);
    if (dates == 1 && authority.empty()) authority = WordsOfNamesAndPlaces(rest);
  }
  FillIfEmpty(fields[kCardFrontAuthority], WithoutBlanksAroundSlash(authority));
  for (; at < lines.size(); ++at) {
    if (std::u16string number = NumberIn(lines[at]); !number.empty() && number != fields[kCardFrontIdNumber]) {
      FillIfEmpty(fields[kCardFrontLicenceNumber], std::move(number));
      ++at;
      break;
    }
  }
  for (; at < lines.size(); ++at) {
    if (std::u16string categories = CategoriesIn(lines[at]); !categories.empty()) {
      FillIfEmpty(fields[kCardFrontCategories], std::move(categories));
      break;
    }
  }
}

// A value after a 4 whose letter was lost, placed by what it is: dates in
// the order of 4a and 4b, the identity number in 4d, a place in 4c; each
// only where its field is still empty.
void PlaceByKind(const std::u16string& value, FieldList& fields) {
  if (std::u16string date = DateIn(value); !date.empty()) {
    FillIfEmpty(fields[fields[kCardFrontDateOfIssue].empty() ? kCardFrontDateOfIssue : kCardFrontDateOfExpiry],
                std::move(date));
  } else if (std::u16string number = IdentityNumberIn(value); !number.empty()) {
    FillIfEmpty(fields[kCardFrontIdNumber], std::move(number));
  } else if (HasNameWord(value)) {
    FillIfEmpty(fields[kCardFrontAuthority], WithoutBlanksAroundSlash(WordsOfNamesAndPlaces(value)));
  }
}

}  // namespace

std::u16string FieldNumberOf(std::u16string_view word) {
  std::size_t end = word.size();
  while (end > 0 && IsNumberMark(word[end - 1])) --end;
  const bool marked = end < word.size();
  if (end == 0 || end > 2) return {};
  std::u16string number(word.substr(0, end));
  if (marked) number[0] = DigitBesideMark(number[0]);
  if (number.size() == 2) number[1] = SmallLetter(number[1]);
  if (number == kLetterLost && marked) return number;
  return IsFieldNumber(number) ? number : std::u16string();
}

NumberedValues ValuesAfterFieldNumbers(std::u16string_view text) {
  NumberedValues found;
  const auto keep = [&found](const std::u16string& number, FieldList& words) {
    std::u16string value = TrimmedMarks(JoinWords(words.begin(), words.end()));
    words.clear();
    if (number == kLetterLost) {
      if (!value.empty()) found.letterLost.push_back(std::move(value));
    } else if (!number.empty() && found.byNumber[number].empty()) {
      found.byNumber[number] = std::move(value);
    }
  };
  for (const std::u16string& line : TrimmedLines(text)) {
    std::u16string number;
    FieldList words;
    const FieldList lineWords = WordsOf(line);
    for (std::size_t at = 0; at < lineWords.size(); ++at) {
      const std::u16string& word = lineWords[at];
      // a lone digit inside a line is a value's ("C 1"), not a number
      const bool loneDigit = word.size() == 1 && at > 0;
      if (std::u16string next = loneDigit ? std::u16string() : FieldNumberOf(word); !next.empty()) {
        keep(number, words);
        number = std::move(next);
      } else if (auto [glued, rest] = SplitGluedNumber(word); !glued.empty()) {
        keep(number, words);
        number = std::move(glued);
        words.push_back(std::move(rest));
      } else if (!number.empty()) {
        words.push_back(word);
      }
    }
    keep(number, words);
  }
  return found;
}

FieldList FrontFieldsFromText(std::u16string_view text) {
  NumberedValues found = ValuesAfterFieldNumbers(text);
  std::map<std::u16string, std::u16string>& byNumber = found.byNumber;
  FieldList fields(kCardFrontFieldCount);
  fields[kCardFrontSurname] = byNumber[u"1"];
  fields[kCardFrontGivenName] = byNumber[u"2"];
  SplitBirth(byNumber[u"3"], fields);
  fields[kCardFrontDateOfIssue] = DateIn(byNumber[u"4a"]);
  fields[kCardFrontDateOfExpiry] = DateIn(byNumber[u"4b"]);
  fields[kCardFrontAuthority] = WithoutBlanksAroundSlash(byNumber[u"4c"]);
  fields[kCardFrontIdNumber] = IdentityNumberIn(byNumber[u"4d"]);
  for (const std::u16string& value : found.letterLost) PlaceByKind(value, fields);
  if (fields[kCardFrontIdNumber].empty()) {
    if (auto mended = FindMendedIdentityNumber(text)) fields[kCardFrontIdNumber] = std::move(mended->number);
  }
  fields[kCardFrontLicenceNumber] = NumberIn(byNumber[u"5"]);
  fields[kCardFrontCategories] = CategoriesIn(byNumber[u"9"]);
  FillByPrintedOrder(text, fields);
  for (std::size_t field : {kCardFrontSurname, kCardFrontGivenName, kCardFrontPlaceOfBirth})
    fields[field] = WordsOfNamesAndPlaces(fields[field]);
  return fields;
}
