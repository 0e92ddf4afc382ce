#include "readers/citizencard/front_fields.h"

#include <algorithm>
#include <array>
#include <optional>

#include "readers/shared/card_sides.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

constexpr std::size_t kIdDigits = 11;
constexpr std::size_t kDocumentDigits = 6;
constexpr std::size_t kSerialLength = 3;
constexpr int kMinLineAlnum = 3;
constexpr std::size_t kMinNameLength = 3;

using Fields = std::array<std::u16string, kIdFrontFieldCount>;

// Length of the run of digits that ends at `last` (inclusive).
std::size_t DigitRunEndingAt(std::u16string_view line, std::size_t last) {
  std::size_t run = 0;
  for (std::size_t p = last + 1; p-- > 0 && IsDigit(line[p]);) ++run;
  return run;
}

std::optional<std::size_t> LastDigitFrom(std::u16string_view line, std::size_t lowest) {
  for (std::size_t p = line.size(); p-- > lowest;) {
    if (IsDigit(line[p])) return p;
  }
  return std::nullopt;
}

struct IdLine {
  std::size_t index;
  std::size_t lastDigit;
};

// The first line whose last digit (the first character aside) closes a run
// of exactly eleven digits.
std::optional<IdLine> FindIdLine(const FieldList& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& line = lines[i];
    if (line.size() < kIdDigits) continue;
    const std::optional<std::size_t> last = LastDigitFrom(line, 1);
    if (!last || DigitRunEndingAt(line, *last) != kIdDigits) continue;
    return IdLine{i, *last};
  }
  return std::nullopt;
}

// The six digits that end the last run of at least six digits in `text`;
// `lastDigit` receives the position of the text's last digit, or -1.
void FindDocumentNumber(std::u16string_view text, std::u16string& number, std::ptrdiff_t& lastDigit) {
  const std::optional<std::size_t> last = LastDigitFrom(text, 0);
  lastDigit = last ? static_cast<std::ptrdiff_t>(*last) : -1;
  if (last && DigitRunEndingAt(text, *last) >= kDocumentDigits) {
    number = std::u16string(text.substr(*last + 1 - kDocumentDigits, kDocumentDigits));
  }
}

bool StartsWithSerialShape(std::u16string_view word) {
  return word.size() >= kSerialLength && std::all_of(word.begin(), word.begin() + kSerialLength, IsLetterOrDigit);
}

// The serial's second and third characters are digits on the card; these
// are the letters OCR reads in their place.
void RepairSerialDigits(std::u16string& serial) {
  for (std::size_t i = 1; i < kSerialLength; ++i) {
    char16_t& c = serial[i];
    if (c == u'L' || c == u'I') c = u'1';
    else if (i == 1 && (c == u'O' || c == 0x00D6)) c = u'0';  // Ö
    else if (i == 2 && c == u'S') c = u'8';
  }
  // Beside a digit, any digit look-alike is one.
  const bool besideDigit = IsDigit(serial[1]) || IsDigit(serial[2]);
  for (std::size_t i = 1; i < kSerialLength && besideDigit; ++i) {
    if (const char16_t digit = DigitLookingLike(serial[i]); digit && !IsDigit(serial[i])) serial[i] = digit;
  }
}

// The serial from the first word, before the document number, that starts
// with three letters or digits.
std::u16string SerialFromWords(std::u16string_view line, std::ptrdiff_t lastDigit) {
  std::u16string_view head = line;
  if (lastDigit > 5) head = line.substr(0, std::min<std::size_t>(lastDigit - 6, line.size()));
  FieldList words;
  SplitTokens(head, head.size(), u" ", words);
  for (std::u16string& word : words) {
    if (!StartsWithSerialShape(word)) continue;
    std::u16string serial = word.substr(0, kSerialLength);
    RepairSerialDigits(serial);
    return serial;
  }
  return {};
}

// The serial starts with a letter; a digit there is OCR's reading of the
// letter it resembles ("0" has always stood for "B").
char16_t SerialLetterForDigit(char16_t c) {
  switch (c) {
    case u'0':
    case u'8': return u'B';
    case u'1': return u'I';
    case u'2':
    case u'7': return u'Z';
    case u'4': return u'A';
    case u'5': return u'S';
    case u'6': return u'G';
    default: return c;
  }
}

bool SerialHasItsDigits(const std::u16string& serial) {
  return serial.size() >= kSerialLength && (IsDigit(serial[1]) || IsDigit(serial[2]));
}

// The serial found as the first two digits joined to the character before
// them. Returns true when the "U" of a serial misread as "TJ" or "LJ" was
// put back, which makes the serial final.
bool SerialFromDigitPair(std::u16string_view line, std::ptrdiff_t lastDigit, std::u16string& serial) {
  for (std::size_t k = 1; static_cast<std::ptrdiff_t>(k) <= lastDigit - 6 && k + 1 < line.size(); ++k) {
    if (!IsDigit(line[k]) || !IsDigit(line[k + 1]) || line[k - 1] == u' ') continue;
    serial = std::u16string(line.substr(k - 1, kSerialLength));
    if (line[k - 1] == u'J' && k >= 3 && (line[k - 2] == u'T' || line[k - 2] == u'L')) {
      serial[0] = u'U';
      return true;
    }
    return false;
  }
  return false;
}

bool HoldsDocumentDigits(std::u16string_view line) {
  std::size_t run = 0;
  for (char16_t c : line) {
    run = IsDigit(c) ? run + 1 : 0;
    if (run == kDocumentDigits) return true;
  }
  return false;
}

constexpr std::size_t kShortestSerialLine = 8;  // "A07 123456" at its shortest, blank lost

// The line above the identity number that carries the serial and the
// document number: the one right above it, or the one above that when the
// line between holds neither (the engine read label print there as a line
// of its own) and it has room for both and six digits in a row.
std::size_t SerialLineAbove(const FieldList& lines, std::size_t idLine) {
  if (idLine < 2) return idLine - 1;
  const FieldList words = WordsOf(lines[idLine - 1]);
  const bool labelBetween =
      !HoldsDocumentDigits(lines[idLine - 1]) &&
      std::none_of(words.begin(), words.end(), [](const std::u16string& w) { return StartsWithSerialShape(w); });
  const std::u16string& twoUp = lines[idLine - 2];
  if (labelBetween && twoUp.size() >= kShortestSerialLine && HoldsDocumentDigits(twoUp)) return idLine - 2;
  return idLine - 1;
}

// Document number and serial from the line above the identity number
// (`before`, with the identity line's own head when that line is long).
void ReadSerialAndDocumentNumber(const FieldList& lines, std::size_t idLine, std::u16string before, Fields& fields) {
  if (before.size() < kShortestSerialLine) return;
  std::ptrdiff_t lastDigit = -1;
  FindDocumentNumber(before, fields[kIdFrontDocumentNumber], lastDigit);
  if (idLine == 2 && fields[kIdFrontDocumentNumber].empty()) {
    // A document number that OCR put on a line of its own above the serial.
    if (lines[0].size() < 8) return;
    FindDocumentNumber(lines[0], fields[kIdFrontDocumentNumber], lastDigit);
  }
  // With the identity number on the first line there is no line before it;
  // its own head is what carries the serial.
  const std::u16string serialLine = idLine > 0 ? lines[SerialLineAbove(lines, idLine)] : before;

  std::u16string& serial = fields[kIdFrontSerial];
  serial = SerialFromWords(serialLine, lastDigit);
  bool final = false;
  if (!SerialHasItsDigits(serial) && lastDigit - 5 > 0) final = SerialFromDigitPair(serialLine, lastDigit, serial);
  if (!final && !serial.empty()) serial[0] = SerialLetterForDigit(serial[0]);
}

// Birthplace and date of birth from the last line: a place, a blank, a date.
void ReadBirth(std::u16string last, Fields& fields) {
  const int dayStart = NormalizeDate(last, last.size(), fields[kIdFrontDateOfBirth]);
  if (dayStart - 1 <= 0) return;
  const auto placeEnd = last.begin() + (dayStart - 1);
  if (!std::any_of(last.begin() + 1, placeEnd + 1, IsLetter)) return;
  // Place names have no digits; these are the letters OCR read as digits.
  std::replace(last.begin(), last.end(), u'4', u'A');
  std::replace(last.begin(), last.end(), u'1', u'I');
  fields[kIdFrontBirthplace] = last.substr(0, dayStart - 1);
}

// Hands out the words to the four name fields: a field takes the next word
// when it has at least three characters, else stays empty and leaves the
// word to the next field. With more than four words the given name takes two
// and the mother's name whatever word is left after hers.
void ShareNameWords(const FieldList& words, Fields& fields) {
  if (words.size() < 4) return;
  const bool twoWordGivenName = words.size() > 4;
  std::size_t next = 0;
  for (IdFrontField field : {kIdFrontSurname, kIdFrontGivenName, kIdFrontFather, kIdFrontMother}) {
    if (next >= words.size() || words[next].size() < kMinNameLength) continue;
    fields[field] = words[next++];
    if (field == kIdFrontGivenName && twoWordGivenName && next < words.size()) fields[field] += u" " + words[next++];
  }
  if (twoWordGivenName && next < words.size()) fields[kIdFrontMother] += u" " + words[next];
}

// A name line without the short words in front of the name: what is left
// of a label printed beside it ("AW ÖMER"). Names have at least three
// letters; the last word always stays.
std::u16string WithoutLeadingScraps(const std::u16string& line) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  std::size_t first = 0;
  while (first + 1 < words.size() && words[first].size() < kMinNameLength) ++first;
  if (first == 0) return line;
  return JoinWords(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
}

void ReadNames(const FieldList& lines, std::size_t idLine, Fields& fields) {
  // A last line that gave the date of birth is no name line.
  const bool birthLast = !fields[kIdFrontDateOfBirth].empty();
  const std::size_t after = lines.size() - idLine - 1;
  const std::size_t nameLines = birthLast && after > 0 ? after - 1 : after;
  if (nameLines >= 4 || (nameLines == 3 && birthLast)) {
    // One line per name in the card's order; with a line lost the mother's
    // name stays empty.
    const IdFrontField order[] = {kIdFrontSurname, kIdFrontGivenName, kIdFrontFather, kIdFrontMother};
    for (std::size_t k = 0; k < 4 && k < nameLines; ++k) fields[order[k]] = WithoutLeadingScraps(lines[idLine + 1 + k]);
  } else {
    // Fewer lines than names: OCR joined some; share out their words.
    std::u16string joined;
    for (std::size_t i = idLine + 1; i + 1 < lines.size(); ++i) {
      if (lines[i] != fields[kIdFrontBirthplace]) joined += lines[i] + u" ";
    }
    FieldList words;
    SplitTokens(joined, joined.size(), u" ", words);
    ShareNameWords(words, fields);
  }
  fields[kIdFrontFather] = KeepLetters(fields[kIdFrontFather]);
}

}  // namespace

bool ExtractFrontFields(std::u16string_view text, std::size_t n, std::u16string& idOut, FieldList& fields) {
  fields.clear();
  FieldList lines;
  SplitCleanLines(text, n, lines, kMinLineAlnum);

  Fields found;
  const std::optional<IdLine> id = FindIdLine(lines);
  if (id) {
    const std::u16string& idText = lines[id->index];
    const std::size_t idStart = id->lastDigit + 1 - kIdDigits;
    found[kIdFrontIdNumber] = idText.substr(idStart, kIdDigits);
    idOut = found[kIdFrontIdNumber];

    std::u16string before = id->index > 0 ? lines[SerialLineAbove(lines, id->index)] : std::u16string();
    if (idText.size() > 16) before += idText.substr(0, idStart);
    ReadSerialAndDocumentNumber(lines, id->index, std::move(before), found);
    ReadBirth(lines.back(), found);
    ReadNames(lines, id->index, found);
  } else {
    idOut = kNoIdNumber;
  }

  for (std::size_t i = 0; i < kIdFrontFieldCount; ++i) {
    TrimValueBlanks(found[i]);
    // A value longer than its room is cut to fit, as the result's readers expect.
    const std::size_t units = SchemaOf(CardSide::kIdFront).fields[i].units;
    if (found[i].size() >= units) found[i].resize(units - 1);
    fields.push_back(std::move(found[i]));
  }
  return id.has_value();
}
