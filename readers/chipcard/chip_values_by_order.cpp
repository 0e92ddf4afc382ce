#include "readers/chipcard/chip_values_by_order.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "readers/chipcard/chip_page_fields.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/chip_card_values.h"
#include "readers/shared/identity_number.h"
#include "readers/shared/label_vocabulary.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

constexpr std::size_t kFrontNameLines = 2;
constexpr std::size_t kBackNameLines = 3;

void FillIfMisfit(FieldList& fields, std::size_t field, ValueKind kind, const std::u16string& value) {
  if (!value.empty() && !FitsChipValue(kind, fields[field]) && FitsChipValue(kind, value)) fields[field] = value;
}

// A line of capital words only that is no label print ("TÜRKİYE
// CUMHURİYETİ KİMLİK KARTI").
bool IsNameLine(const std::u16string& line, const LabelFinder& labels) {
  const FieldList words = WordsOf(line);
  return !words.empty() && std::all_of(words.begin(), words.end(), [](const auto& w) { return IsCapitalWord(w); }) &&
         labels.Find(line).labels.empty();
}

std::vector<std::u16string> NameLines(const FieldList& lines, std::size_t from, std::size_t end,
                                      const LabelFinder& labels) {
  std::vector<std::u16string> names;
  for (std::size_t i = from; i < end; ++i)
    if (IsNameLine(lines[i], labels)) names.push_back(lines[i]);
  return names;
}

// "DD.MM.YYYY" as YYYYMMDD, for comparing.
std::u16string SortableDate(const std::u16string& date) { return date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2); }

void FillDates(const FieldList& lines, FieldList& fields) {
  std::vector<std::u16string> dates;
  for (const std::u16string& line : lines) {
    std::u16string_view rest = line;
    while (const std::optional<FoundDate> found = FindCheckedDate(rest)) {
      dates.push_back(found->date);
      rest.remove_prefix(found->start + found->length);
    }
  }
  if (dates.size() < 2) return;
  const auto [earliest, latest] = std::minmax_element(
      dates.begin(), dates.end(), [](const auto& a, const auto& b) { return SortableDate(a) < SortableDate(b); });
  if (*earliest == *latest) return;
  FillIfMisfit(fields, kChipFrontDateOfBirth, ValueKind::kDate, *earliest);
  FillIfMisfit(fields, kChipFrontExpiryDate, ValueKind::kDate, *latest);
}

bool IsDocumentNumberWord(const std::u16string& word) {
  return IsDocumentNumber(word) && std::any_of(word.begin(), word.end(), IsLetter) &&
         std::any_of(word.begin(), word.end(), IsDigit);
}

// The words of every line, each through the shape-only kinds.
void FillShapedWords(const FieldList& lines, FieldList& fields) {
  for (const std::u16string& line : lines) {
    for (const std::u16string& word : WordsOf(line)) {
      FillIfMisfit(fields, kChipFrontSex, ValueKind::kSex, ChipValueOfKind(word, ValueKind::kSex));
      if (IsDocumentNumberWord(word)) FillIfMisfit(fields, kChipFrontDocumentNumber, ValueKind::kDocumentNumber, word);
      if (word.size() > 3 && word.ends_with(u"TUR"))
        FillIfMisfit(fields, kChipFrontNationality, ValueKind::kNationality,
                     ChipValueOfKind(word, ValueKind::kNationality));
    }
  }
}

// The line holding the identity number, mended by its check digits.
std::optional<std::size_t> IdentityNumberLine(const FieldList& lines, std::u16string& number) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const std::u16string& word : WordsOf(lines[i])) {
      number = IsValidIdentityNumber(word) ? word : RepairedIdentityNumber(word);
      if (!number.empty()) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

void FillChipFrontByOrder(std::u16string_view text, FieldList& fields) {
  if (fields.size() < kChipFrontFieldCount) return;
  const FieldList lines = TrimmedLines(text);
  FillDates(lines, fields);
  FillShapedWords(lines, fields);
  std::u16string number;
  const std::optional<std::size_t> numberLine = IdentityNumberLine(lines, number);
  if (!numberLine) return;
  FillIfMisfit(fields, kChipFrontIdNumber, ValueKind::kIdentityNumber, number);
  const std::vector<std::u16string> names = NameLines(lines, *numberLine + 1, lines.size(), LabelFinder(CardSide::kChipFront));
  if (names.size() < kFrontNameLines) return;
  FillIfMisfit(fields, kChipFrontSurname, ValueKind::kName, ChipValueOfKind(names[0], ValueKind::kName));
  FillIfMisfit(fields, kChipFrontGivenNames, ValueKind::kName, ChipValueOfKind(names[1], ValueKind::kName));
}

void FillChipBackByOrder(std::u16string_view text, FieldList& fields) {
  if (fields.size() < kChipBackFieldCount) return;
  const FieldList lines = TrimmedLines(text);
  const auto zone = std::find_if(lines.begin(), lines.end(), [](const auto& line) { return line.find(u'<') != std::u16string::npos; });
  const std::vector<std::u16string> names =
      NameLines(lines, 0, static_cast<std::size_t>(zone - lines.begin()), LabelFinder(CardSide::kChipBack));
  if (names.size() < kBackNameLines) return;
  FillIfMisfit(fields, kChipBackMother, ValueKind::kName, ChipValueOfKind(names[0], ValueKind::kName));
  FillIfMisfit(fields, kChipBackFather, ValueKind::kName, ChipValueOfKind(names[1], ValueKind::kName));
  FillIfMisfit(fields, kChipBackIssuedBy, ValueKind::kPlace, ChipValueOfKind(names[2], ValueKind::kPlace));
}
