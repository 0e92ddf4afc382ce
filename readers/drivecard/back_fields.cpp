#include "readers/drivecard/back_fields.h"

#include <algorithm>

#include "readers/drivecard/back_layout.h"
#include "readers/drivecard/blood_group.h"
#include "readers/drivecard/licence_value_repairs.h"
#include "readers/drivecard/registry_numbers.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

constexpr int kMinAlnumPerLine = 1;
constexpr std::size_t kMinLines = 2;
constexpr int kProvinceMinLetters = 1;

// A birth line whose "-" the engine lost, or read as a long dash that the
// line cleaning blanked ("TİREBOLU 09.02.1944"), gets it back in front of
// its date; otherwise the date's digits would be taken for the place's
// letters.
std::u16string WithPlaceDateSeparator(std::u16string line) {
  const std::size_t date = FindDate(line);
  if (date == std::u16string::npos || line.find_first_of(u"-/") < date) return line;
  return line.substr(0, date) + u"-" + line.substr(date);
}

// Marks OCR adds after the year of a date ("İSTANBUL-16.08.1979E") go.
std::u16string EndAtYear(std::u16string value) {
  constexpr std::size_t kYearDigits = 4;
  const std::size_t stop = value.rfind(u'.');
  if (stop == std::u16string::npos || stop + kYearDigits >= value.size()) return value;
  const auto year = value.begin() + static_cast<std::ptrdiff_t>(stop + 1);
  if (std::all_of(year, year + kYearDigits, IsDigit)) value.resize(stop + 1 + kYearDigits);
  return value;
}

// Standing rule: the father's name is the first word of the names line,
// the mother's the second. Added: marks between the names ("HALİL -
// ŞEYMA") are no names; with more than two words left, nor is a scrap of
// one or two letters between them (label print, "EMRE SA GÜLŞEN").
FieldList ParentNames(const std::u16string& nameLine) {
  FieldList names;
  SplitTokens(nameLine, nameLine.size(), u" ", names);
  std::erase_if(names,
                [](const std::u16string& word) { return std::none_of(word.begin(), word.end(), IsLetterOrDigit); });
  constexpr std::size_t kShortestName = 3;
  if (names.size() > 2) std::erase_if(names, [](const std::u16string& word) { return word.size() < kShortestName; });
  return names;
}

}  // namespace

std::u16string RepairPlaceDate(std::u16string value) {
  const std::size_t separator = value.find_first_of(u"-/");
  const std::size_t placeEnd = std::min(separator, value.size());
  for (std::size_t i = 0; i < placeEnd; ++i) {
    char16_t& c = value[i];
    if (c == u'4') c = u'A';
    else if (c == u'2') c = u'Z';
    else if (c == u'0') c = u'D';
    else if (c == u'1') c = 0x0130;  // İ
    else if (c == u'.') c = u' ';
  }
  for (std::size_t i = placeEnd; i < value.size(); ++i) {
    char16_t& c = value[i];
    if (c == u'D') c = u'0';
    else if (c == u'B') c = u'8';
    else if (c == u'Z') c = u'2';
  }
  return value;
}

// Standing rule: the line trimmed, words of at least two letters kept.
std::u16string ProvinceDistrictForm(std::u16string_view value) {
  std::u16string line(value);
  TrimLeft(line);
  TrimRight(line);
  return KeepLetterWords(line, kProvinceMinLetters);
}

std::u16string BirthPlaceDateForm(std::u16string_view value) {
  std::u16string line(value);
  std::replace_if(line.begin(), line.end(), [](char16_t c) { return c == u'\u2013' || c == u'\u2014'; }, u' ');
  return EndAtYear(RemoveSpaces(RepairPlaceDate(WithPlaceDateSeparator(std::move(line)))));
}

std::u16string KeepLetterWords(std::u16string_view value, int minLetters) {
  FieldList words;
  SplitTokens(value, value.size(), u" ", words);
  std::u16string kept;
  for (const std::u16string& word : words) {
    if (std::count_if(word.begin(), word.end(), IsLetter) > minLetters) kept.append(word).append(u" ");
  }
  return kept;
}

int32_t ExtractLicenceBackFields(std::u16string_view text, std::size_t n, FieldList& fieldList) {
  fieldList.assign(kBackFieldCount, std::u16string());

  FieldList lines;
  SplitCleanLines(text, n, lines, kMinAlnumPerLine);
  if (lines.size() < kMinLines) return 0;
  JoinPlacesToTheirDates(lines);

  const AnchoredBack back = AnchorBack(lines);
  fieldList[kBackIdentityNumber] = back.identityNumber;
  if (!back.layout) return 0;
  const BackLayout& layout = *back.layout;
  const RegistryNumbers& numbers = back.numbers;

  if (layout.registry >= 0) {
    fieldList[kBackVolume] = ZeroForO(numbers.slots[0]);
    fieldList[kBackPage] = ZeroForO(numbers.slots[1]);
    fieldList[kBackRegister] = RemoveSpaces(RepairDigitContext(ZeroForO(numbers.slots[2])));
  }
  fieldList[kBackNeighbourhood] = WithoutStrayMarks(LineAt(lines, layout.neighbourhood));
  fieldList[kBackProvinceDistrict] = ProvinceDistrictForm(LineAt(lines, layout.province));

  const FieldList names = ParentNames(LineAt(lines, layout.names));
  if (names.size() > 0) fieldList[kBackFather] = names[0];
  if (names.size() > 1) fieldList[kBackMother] = names[1];

  fieldList[kBackBirthPlaceDate] =
      BirthPlaceDateForm(LineAt(lines, layout.birth));

  const BloodLine blood = ReadBloodLine(LineAt(lines, layout.blood));
  fieldList[kBackBloodGroup] = blood.group;
  fieldList[kBackIssuer] = blood.issuer;
  return 1;
}
