#include "readers/drivecard/front_fields.h"

#include <algorithm>
#include <array>
#include <utility>

#include "readers/drivecard/licence_state.h"
#include "readers/drivecard/licence_value_repairs.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

constexpr int kGateMinAlnum = 3;
constexpr std::size_t kGateMinLines = 2;
// A number line this short is the licence number alone.
constexpr int32_t kPlainNumberLength = 6;
constexpr std::size_t kSerialLength = 6;

// Misreadings of places of issue seen on real licences.
constexpr std::array<Correction, 4> kPlaceCorrections = {{
    {u"?ST/KAUTK?Y", u"?ST/KADITK?Y"},
    {u"?ST/KAD1TK?Y", u"?ST/KADITK?Y"},
    {u"?ST-KAD1K?Y", u"?ST-KADIK?Y"},
    {u"DEN\u0130ZL\u0130._", u"DEN\u0130ZL\u0130"},
}};

// The first of two number lines in a row, or -1.
std::ptrdiff_t FindAnchor(const std::vector<LineInfo>& lines) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].kind == kNumberLine && lines[i + 1].kind == kNumberLine) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// A text line this short between two number lines is what the engine made
// of label print left between them ("Sek"), no field.
constexpr int32_t kLongestScrapLine = 4;

// The table without the scrap lines that stand between two number lines;
// used only when the table as read has no anchor.
std::vector<LineInfo> WithoutScrapsBetweenNumbers(const std::vector<LineInfo>& lines) {
  std::vector<LineInfo> kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool between =
        i > 0 && i + 1 < lines.size() && lines[i - 1].kind == kNumberLine && lines[i + 1].kind == kNumberLine;
    if (between && lines[i].kind == kTextLine && lines[i].length <= kLongestScrapLine) continue;
    kept.push_back(lines[i]);
  }
  return kept;
}

// The text of table line `index`, or empty when there is no such line.
std::u16string LineAt(std::u16string_view text, const std::vector<LineInfo>& lines, std::ptrdiff_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return {};
  return std::u16string(LineText(text, lines[static_cast<std::size_t>(index)]));
}

// "- HARRAN", "/ YILDIRIM": a district with the mark that joins it to its
// province.
bool IsDistrictAlone(std::u16string_view line) {
  const std::size_t first = line.find_first_not_of(u' ');
  if (first == std::u16string_view::npos || (line[first] != u'-' && line[first] != u'/')) return false;
  return std::any_of(line.begin() + static_cast<std::ptrdiff_t>(first), line.end(), IsLetter);
}

bool IsOneWord(std::u16string_view line) {
  const FieldList words = WordsOf(line);
  return words.size() == 1 && std::none_of(words[0].begin(), words[0].end(), IsDigit) &&
         std::any_of(words[0].begin(), words[0].end(), IsLetter);
}

// Marks the engine added around a whole date ("23.10.1969.") are no part
// of it; a line without one stays as read.
std::u16string WholeDateOrLine(std::u16string line) {
  constexpr std::size_t kDateLength = 10;
  const std::size_t date = FindDate(line);
  if (date == std::u16string::npos || line.size() < date + kDateLength || line[date + 2] != u'.' ||
      line[date + 5] != u'.')
    return line;
  return line.substr(date, kDateLength);
}

std::u16string SerialFrom(std::u16string_view field) {
  for (std::size_t p = 0; p + 2 < field.size(); ++p) {
    if (IsDigit(field[p]) && IsDigit(field[p + 1]) && IsDigit(field[p + 2])) {
      std::u16string serial(field.substr(p, kSerialLength));
      for (char16_t& c : serial) {
        if (c == 0x00DC) c = u'0';  // Ü
      }
      return serial;
    }
  }
  return {};
}

}  // namespace

std::u16string RebuildLicenceNumber(std::u16string field, std::size_t lineLength) {
  TrimLeft(field);
  std::u16string date;
  NormalizeDate(field, lineLength, date);
  return SerialFrom(field) + u" " + date;
}

std::u16string CorrectPlaceOfIssue(const std::u16string& place) { return Corrected(place, kPlaceCorrections); }

int32_t ExtractLicenceFrontFields(std::u16string_view text, std::size_t n, std::u16string& numberOut,
                                  FieldList& fieldList, const std::vector<LineInfo>& table) {
  fieldList.assign(kFrontFieldCount, std::u16string());

  FieldList gate;
  SplitCleanLines(text, n, gate, kGateMinAlnum);
  if (gate.size() < kGateMinLines) return 0;

  std::vector<LineInfo> lines = table;
  std::ptrdiff_t i = FindAnchor(lines);
  if (i < 0) {
    lines = WithoutScrapsBetweenNumbers(table);
    i = FindAnchor(lines);
  }
  if (i < 0) {
    numberOut = kNoLicenceNumber;
    return 0;
  }

  std::u16string number = LineAt(text, lines, i);
  numberOut = number.substr(0, kLicenceNumberCapacity);
  DropTrailingLetter(number);
  const int32_t numberLineLength = lines[static_cast<std::size_t>(i)].length;
  if (numberLineLength > kPlainNumberLength) number = RebuildLicenceNumber(std::move(number), numberLineLength);

  // The place of issue may have come apart at its mark, the district on
  // either side of its province ("ŞANLIURFA" over "- HARRAN", or under it):
  // the names then stand a line higher.
  std::u16string place = LineAt(text, lines, i - 1);
  std::ptrdiff_t placeTop = i - 1;
  const std::u16string above = LineAt(text, lines, i - 2);
  if (IsDistrictAlone(place) && IsOneWord(above)) {
    place = above + place;
    placeTop = i - 2;
  } else if (IsDistrictAlone(above) && IsOneWord(place)) {
    place += above;
    placeTop = i - 2;
  }
  fieldList[kFrontName] = LineAt(text, lines, placeTop - 2);
  fieldList[kFrontSurname] = LineAt(text, lines, placeTop - 1);
  // Names are never cut short with a stop.
  fieldList[kFrontName] = WithoutStrayMarks(DropTrailingLetter(fieldList[kFrontName]), false);
  fieldList[kFrontSurname] = WithoutStrayMarks(DropTrailingLetter(fieldList[kFrontSurname]), false);
  fieldList[kFrontPlaceOfIssue] = CorrectPlaceOfIssue(RemoveSpaces(WithoutStrayMarks(DropTrailingLetter(place))));
  fieldList[kFrontLicenceNumber] = std::move(number);
  fieldList[kFrontDateOfIssue] = WholeDateOrLine(LineAt(text, lines, i + 1));
  fieldList[kFrontDevices] = LineAt(text, lines, i + 2);
  fieldList[kFrontDevices] = WithoutStrayMarks(DropTrailingLetter(fieldList[kFrontDevices]));
  return 1;
}
