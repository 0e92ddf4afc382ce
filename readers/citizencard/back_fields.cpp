#include "readers/citizencard/back_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "readers/shared/card_sides.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

using Fields = std::array<std::u16string, kIdBackFieldCount>;

constexpr int kMinLineAlnum = 3;
constexpr std::size_t kMinLines = 5;
constexpr std::size_t kWordLimit = 30;        // words this long are not names
constexpr std::size_t kNumberLimit = 10;      // parts this long are not register numbers
constexpr std::size_t kRegistrationEnd = 20;  // a registration number ends before this

FieldList Words(std::u16string_view line, std::u16string_view separators = u" ") {
  FieldList words;
  SplitTokens(line, line.size(), separators, words);
  return words;
}

// Equality without regard to the case of "a" to "z".
bool SameAsciiFold(std::u16string_view value, std::u16string_view expected) {
  auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; };
  return value.size() == expected.size() && std::equal(value.begin(), value.end(), expected.begin(),
                                                       [&](char16_t a, char16_t b) { return fold(a) == fold(b); });
}

// Turns the blank before the last word into ";" and returns its position,
// starting the search from `from` (the last position of the text part).
std::ptrdiff_t MarkBlankBeforeWord(std::u16string& line, std::ptrdiff_t from) {
  while (from >= 0 && line[from] == u' ') --from;  // to the word's last character
  while (from >= 0 && line[from] != u' ') --from;  // to the blank before it
  if (from >= 0) line[from] = u';';
  return from;
}

// Date of issue, and the registration number printed before it or, failing
// that, a number-like word two or more lines above it.
void ReadRegistrationAndDate(const FieldList& lines, Fields& fields) {
  std::size_t dateLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int dayStart = NormalizeDate(lines[i], lines[i].size(), fields[kIdBackDateOfIssue]);
    if (dayStart < 0) continue;
    dateLine = i;
    for (int p = dayStart - 1; p >= 1; --p) {
      if (lines[i][p] == u' ') continue;
      if (static_cast<std::size_t>(p) < kRegistrationEnd) fields[kIdBackRegistration] = lines[i].substr(0, p + 1);
      break;
    }
    break;
  }
  for (std::size_t i = dateLine; fields[kIdBackRegistration].empty() && i >= 2; --i) {
    for (const std::u16string& word : Words(lines[i - 2])) {
      if (word.size() >= 3 && IsMostlyDigits(word)) {
        fields[kIdBackRegistration] = word;
        break;
      }
    }
  }
  fields[kIdBackRegistration] = KeepDigits(fields[kIdBackRegistration]);
}

// Marital status and religion from the first line; the religion from the
// whole second line when the first has only one word. Returns the number of
// lines used beyond the first (0 or 1).
std::size_t ReadStatusAndReligion(const FieldList& lines, Fields& fields) {
  int taken = 0;
  for (const std::u16string& word : Words(lines[0])) {
    if (word.size() < 2 || word.size() >= kWordLimit) continue;
    fields[taken == 0 ? kIdBackMaritalStatus : kIdBackReligion] = word;
    if (++taken == 2) break;
  }
  std::u16string& status = fields[kIdBackMaritalStatus];
  if (!status.empty() && status[0] == u'E') status = u"EVLİ";
  else if (SameAsciiFold(status, u"DEMR")) status = u"BEKAR";

  if (!fields[kIdBackReligion].empty()) return 0;
  fields[kIdBackReligion] = lines[1];
  return 1;
}

// Province and district from `line`; returns false when the district is
// still empty.
bool ReadProvinceAndDistrict(const std::u16string& line, Fields& fields) {
  const FieldList words = Words(line);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].size() >= kWordLimit) continue;
    if (i == 0) fields[kIdBackProvince] = words[i];
    else fields[kIdBackDistrict] += words[i];
  }
  if (SameAsciiFold(fields[kIdBackDistrict], u"LEVIP")) fields[kIdBackDistrict] = u"EYüP";
  fields[kIdBackProvince] = KeepLetters(fields[kIdBackProvince]);
  return !fields[kIdBackDistrict].empty();
}

// The three register numbers, the last two words of the line being the
// family row and row numbers and everything before them the volume.
void ReadRegisterNumbers(std::u16string line, Fields& fields) {
  const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(line.size()) - 1;
  const std::ptrdiff_t second = MarkBlankBeforeWord(line, last);
  if (second > 0) MarkBlankBeforeWord(line, second - 1);
  const FieldList parts = Words(line, u";");
  const IdBackField targets[] = {kIdBackVolume, kIdBackFamilyRow, kIdBackRow};
  for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
    if (parts[i].size() < kNumberLimit) fields[targets[i]] = parts[i];
  }
  std::erase(fields[kIdBackVolume], u' ');
}

// Place of issue (all words but the last) and reason of issue (the last).
void ReadIssue(std::u16string line, Fields& fields) {
  MarkBlankBeforeWord(line, static_cast<std::ptrdiff_t>(line.size()) - 1);
  const FieldList parts = Words(line, u";");
  if (parts.size() > 0 && parts[0].size() < kWordLimit) fields[kIdBackPlaceOfIssue] = parts[0];
  if (parts.size() > 1 && parts[1].size() < kWordLimit) fields[kIdBackReasonOfIssue] = parts[1];
}

}  // namespace

bool ExtractBackFields(std::u16string_view text, std::size_t n, FieldList& fields) {
  fields.clear();
  FieldList lines;
  SplitCleanLines(text, n, lines, kMinLineAlnum);

  Fields found;
  const bool enoughLines = lines.size() >= kMinLines;
  if (enoughLines) {
    ReadRegistrationAndDate(lines, found);
    const std::size_t r = ReadStatusAndReligion(lines, found);
    std::size_t s = r + 1;
    if (!ReadProvinceAndDistrict(lines[r + 1], found)) {
      found[kIdBackDistrict] = lines[r + 2];
      s = r + 2;
    }
    if (s + 1 < lines.size()) {
      found[kIdBackNeighbourhood] = lines[s + 1];
      TrimRight(found[kIdBackNeighbourhood]);
      if (SameAsciiFold(found[kIdBackNeighbourhood], u"ULUMAN")) found[kIdBackNeighbourhood] = u"ULUHAN";
    }
    if (s + 2 < lines.size()) ReadRegisterNumbers(lines[s + 2], found);
    if (s + 3 < lines.size()) ReadIssue(lines[s + 3], found);
  }
  for (std::u16string& value : found) TrimValueBlanks(value);
  fields.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  return enoughLines;
}
