#include "readers/drivecard/back_fields.h"

#include <algorithm>
#include <array>
#include <optional>

#include "readers/shared/char_classes.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"
#include "readers/drivecard/licence_value_repairs.h"

namespace {

constexpr int kMinAlnumPerLine = 1;
constexpr std::size_t kMinLines = 2;
// Registry numbers are short; a number word of 9 to 29 characters is the
// national identity number, and a word of 30 or more is no number at all.
constexpr std::size_t kMinIdentityNumberLength = 9;
constexpr std::size_t kMaxNumberWordLength = 29;
constexpr int kProvinceMinLetters = 1;

struct Correction {
  std::u16string_view read;
  std::u16string_view meant;
};

// The Rh sign read without its group: A Rh+ is the group printed most.
constexpr std::array<Correction, 2> kBloodGroupCorrections = {{
    {u"RH", u"ARH+"},
    {u"HT", u"ARH+"},
}};

// The registry line's three numbers, as read from one line.
struct RegistryNumbers {
  std::array<std::u16string, 3> slots;
  int filled = 0;
};

bool IsIdentityNumberWord(const std::u16string& word) {
  return IsMostlyDigits(word) && word.size() >= kMinIdentityNumberLength && word.size() <= kMaxNumberWordLength;
}

bool IsSeparatorWord(const std::u16string& word) { return word == u"." || word == u"-"; }

// Reads the words of one line into the three registry slots; a long number
// among them becomes `identityNumber`.
RegistryNumbers ReadRegistryNumbers(const std::u16string& line, std::u16string& identityNumber) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  RegistryNumbers numbers;
  std::size_t w = 0;
  while (w < words.size()) {
    const std::u16string& word = words[w];
    const bool numberWord = IsMostlyDigits(word) && word.size() <= kMaxNumberWordLength;
    if (IsIdentityNumberWord(word)) {
      identityNumber = word;
      ++w;
      continue;
    }
    if (numberWord) {
      if (numbers.filled < 3) numbers.slots[numbers.filled++] = word;
    } else if (numbers.filled == 2) {
      numbers.slots[2] = word;
      numbers.filled = 3;
    }
    ++w;
    if (w < words.size() && IsSeparatorWord(words[w])) ++w;
  }
  return numbers;
}

// Cards that print the identity number below the registry line: the last
// long number on the lines after it.
std::u16string IdentityNumberBelow(const FieldList& lines, std::size_t anchor) {
  std::u16string found;
  for (std::size_t k = anchor + 1; k < lines.size(); ++k) {
    FieldList words;
    SplitTokens(lines[k], lines[k].size(), u" ", words);
    for (const std::u16string& word : words) {
      if (IsIdentityNumberWord(word)) found = word;
    }
  }
  return found;
}

// A registry number as the engine reads worn print: "ü", "O" and "o" for
// 0, and "/" for a thin 7 ("19/6").
std::u16string ZeroForO(std::u16string value) {
  for (char16_t& c : value) {
    if (c == 0x00FC || c == u'O' || c == u'o') c = u'0';  // ü, O, o
    else if (c == u'/') c = u'7';
  }
  return value;
}

std::u16string LineAt(const FieldList& lines, std::ptrdiff_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return {};
  return lines[static_cast<std::size_t>(index)];
}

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

std::u16string ProvinceDistrict(std::u16string line) {
  TrimLeft(line);
  TrimRight(line);
  return KeepLetterWords(line, kProvinceMinLetters);
}

// The group letters as the engine reads them on a line it may have taken
// for a number line: "4" for A, "8" for B, a zero or a round letter for O.
char16_t GroupLetter(char16_t c) {
  switch (c) {
    case u'4': return u'A';
    case u'8':
    case u'3': return u'B';
    case u'0':
    case u'6':
    case u'D':
    case u'Q':
    case 0x00D6: return u'O';  // Ö
    default: return c;
  }
}

// The sign after "RH": a minus read as any dash, everything else (the plus
// sign read as "*", "4", "T", "I" or lost) as the plus printed most.
char16_t RhesusSign(std::u16string_view afterRh) {
  constexpr std::u16string_view kDashes = u"-_~\u2010\u2012\u2013\u2014\u2015\u2212";
  if (!afterRh.empty() && kDashes.find(afterRh.front()) != std::u16string_view::npos) return u'-';
  return u'+';
}

// "A", "B", "AB" or "O" at the end of `letters`; the group printed most
// ("A") when nothing is left of it; empty when what is left is no group.
std::u16string GroupAtEnd(const std::u16string& letters) {
  if (letters.empty()) return u"A";
  if (letters.size() >= 2 && letters.compare(letters.size() - 2, 2, u"AB") == 0) return u"AB";
  const char16_t last = letters.back();
  if (last == u'A' || last == u'B' || last == u'O') return std::u16string(1, last);
  return {};
}

// The old reading of a group without a readable "RH": digits mapped to the
// letters they stand for and the known misreadings corrected.
std::u16string GroupWithoutRhesus(std::u16string group) {
  for (char16_t& c : group) {
    if (c == u'4') c = u'A';
    else if (c == u'2') c = u'Z';
    else if (c == u'0') c = u'O';
  }
  return CorrectBloodGroup(RestoreRhesusPlus(group));
}

bool IsBloodGroup(std::u16string_view value) {
  for (std::u16string_view group : {u"ARH", u"BRH", u"ABRH", u"ORH"}) {
    if (value.size() == group.size() + 1 && value.starts_with(group) && (value.back() == u'+' || value.back() == u'-'))
      return true;
  }
  return false;
}

// A group whose "RH" lost a letter or two to the engine ("ABRİ", "BAH",
// "ORME"): the group letters, then a short rest with an "R" or an "H".
std::u16string GroupWithDamagedRhesus(std::u16string_view packed) {
  constexpr std::size_t kLongestRest = 3;
  std::u16string letters(packed);
  for (char16_t& c : letters) c = GroupLetter(c);
  const std::size_t groupLength = letters.starts_with(u"AB") ? 2 : 1;
  if (letters.empty() || (groupLength == 1 && std::u16string_view(u"ABO").find(letters[0]) == std::u16string_view::npos))
    return {};
  const std::u16string_view rest = packed.substr(groupLength);
  if (rest.empty() || rest.size() > kLongestRest || rest.find_first_of(u"RH") == std::u16string_view::npos) return {};
  const bool minus = rest.find_first_of(u"-_~\u2013\u2014\u2212") != std::u16string_view::npos;
  return letters.substr(0, groupLength) + u"RH" + (minus ? u"-" : u"+");
}

// The issuer's number is the last number on the line: the group before it
// can itself look like a number once the line counts as a number line
// ("4B RH+ 042" for AB Rh+).
int32_t FindIssuerToken(std::u16string_view line, std::u16string& tokenOut) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    if (IsMostlyDigits(*word)) {
      tokenOut = *word;
      return static_cast<int32_t>(line.rfind(*word));
    }
  }
  return -1;
}

}  // namespace

std::u16string ReadBloodGroup(std::u16string_view text) {
  std::u16string packed;
  for (char16_t c : text) {
    if (c == u' ' || c == u'.' || c == u',') continue;
    packed.push_back((c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c);
  }
  if (packed.empty()) return {};
  const std::size_t rh = packed.rfind(u"RH");
  if (rh == std::u16string::npos) {
    std::u16string group = GroupWithoutRhesus(packed);
    if (IsBloodGroup(group)) return group;
    std::u16string damaged = GroupWithDamagedRhesus(packed);
    return damaged.empty() ? group : damaged;
  }
  std::u16string letters = packed.substr(0, rh);
  for (char16_t& c : letters) c = GroupLetter(c);
  const std::u16string group = GroupAtEnd(letters);
  if (group.empty()) return GroupWithoutRhesus(packed);
  return group + u"RH" + RhesusSign(std::u16string_view(packed).substr(rh + 2));
}

namespace {

// Blood group and issuer share a line: the issuer's number last, the group
// before it.
void ReadBloodLine(const std::u16string& line, FieldList& fieldList) {
  const int32_t numberPosition = FindIssuerToken(line, fieldList[kBackIssuer]);
  const std::size_t groupEnd = numberPosition < 0 ? line.size() : static_cast<std::size_t>(numberPosition);
  fieldList[kBackBloodGroup] = ReadBloodGroup(std::u16string_view(line).substr(0, groupEnd));
}

}  // namespace

std::u16string RepairDigitContext(std::u16string value) {
  for (char16_t& c : value) {
    if (c == u'D') c = u'0';
    else if (c == u'B') c = u'8';
    else if (c == u'F' || c == u'L') c = u' ';
  }
  return value;
}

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

int32_t FindNumberToken(std::u16string_view line, std::u16string& tokenOut) {
  FieldList words;
  SplitTokens(line, line.size(), u" ", words);
  for (const std::u16string& word : words) {
    if (IsMostlyDigits(word)) {
      tokenOut = word;
      return static_cast<int32_t>(line.find(word));
    }
  }
  return -1;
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

std::u16string RestoreRhesusPlus(std::u16string group) {
  const std::size_t size = group.size();
  if (size >= 3 && EqualsIgnoringAsciiCase(std::u16string_view(group).substr(size - 3, 2), u"RH") &&
      (group[size - 1] == u'T' || group[size - 1] == u't')) {
    group[size - 1] = u'+';
  }
  return group;
}

std::u16string& RestorePlusAfterRhesus(std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'*') continue;
    std::size_t before = i;
    while (before > 0 && text[before - 1] == u' ') --before;
    if (before >= 2 && EqualsIgnoringAsciiCase(std::u16string_view(text).substr(before - 2, 2), u"RH")) {
      text[i] = u'+';
    } else if (before >= 3 && text[before - 1] == u'-' &&
               EqualsIgnoringAsciiCase(std::u16string_view(text).substr(before - 3, 2), u"RH")) {
      // The plus come apart into its bar and a cross ("RH-*").
      text[before - 1] = u'+';
      text[i] = u' ';
    }
  }
  return text;
}

std::u16string CorrectBloodGroup(const std::u16string& group) {
  for (const Correction& row : kBloodGroupCorrections) {
    if (EqualsIgnoringAsciiCase(group, row.read)) return std::u16string(row.meant);
  }
  return group;
}

namespace {

bool HoldsIdentityNumber(const std::u16string& line) {
  const FieldList words = WordsOf(line);
  return std::any_of(words.begin(), words.end(), IsIdentityNumberWord);
}

bool HoldsRegistryNumber(const std::u16string& line) {
  const FieldList words = WordsOf(line);
  return std::any_of(words.begin(), words.end(), [](const std::u16string& word) {
    return IsMostlyDigits(word) && word.size() < kMinIdentityNumberLength;
  });
}

template <typename Holds>
std::optional<std::size_t> FirstLineFrom(const FieldList& lines, std::size_t from, std::size_t end, Holds holds) {
  for (std::size_t k = from; k < end && k < lines.size(); ++k) {
    if (holds(lines[k])) return k;
  }
  return std::nullopt;
}

// The engine sets the place of birth on a line of its own now and then,
// above "- 23.07.1987": a date line with no letter before its date takes
// the line above when that is one word without digits.
void JoinPlacesToTheirDates(FieldList& lines) {
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::size_t date = FindDate(lines[k]);
    if (date == std::u16string::npos) continue;
    const auto head = lines[k].begin() + static_cast<std::ptrdiff_t>(date);
    if (std::any_of(lines[k].begin(), head, IsLetterOrDigit)) continue;
    const std::u16string& above = lines[k - 1];
    if (WordsOf(above).size() != 1 || std::any_of(above.begin(), above.end(), IsDigit)) continue;
    lines[k - 1] += lines[k];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

// Where the back's values stand: line indices, -1 for a line that is lost.
struct BackLayout {
  std::ptrdiff_t registry = -1;
  std::ptrdiff_t province = -1;
  std::ptrdiff_t neighbourhood = -1;
  std::ptrdiff_t names = -1;
  std::ptrdiff_t birth = -1;
  std::ptrdiff_t blood = -1;
};

// The layout below a found registry line; the birth line is the first
// with a date below it, and the names stand on the line above that.
BackLayout LayoutFromRegistry(const FieldList& lines, std::size_t registry) {
  BackLayout layout;
  const auto at = [](std::size_t k) { return static_cast<std::ptrdiff_t>(k); };
  layout.registry = at(registry);
  layout.province = at(registry) - 2;
  layout.neighbourhood = at(registry) - 1;
  layout.names = at(registry) + 1;
  layout.birth = at(registry) + 2;
  if (const auto date = FirstLineFrom(lines, registry + 1, lines.size(), HoldsDate)) {
    layout.birth = at(*date);
    layout.names = *date > registry + 1 ? at(*date) - 1 : -1;
  }
  layout.blood = layout.birth + 1;
  return layout;
}

// Without a line of three numbers: a short number between the identity
// number and the birth line is the registry line; without one, province
// and neighbourhood follow the identity number and the registry line is
// lost.
std::optional<BackLayout> LayoutWithoutFullRegistry(const FieldList& lines) {
  const auto idLine = FirstLineFrom(lines, 0, lines.size(), HoldsIdentityNumber);
  if (!idLine) return std::nullopt;
  const auto date = FirstLineFrom(lines, *idLine + 1, lines.size(), HoldsDate);
  if (!date) return std::nullopt;
  if (const auto registry = FirstLineFrom(lines, *idLine + 1, *date, HoldsRegistryNumber))
    return LayoutFromRegistry(lines, *registry);
  BackLayout layout;
  const auto at = [](std::size_t k) { return static_cast<std::ptrdiff_t>(k); };
  layout.province = at(*idLine) + 1 < at(*date) ? at(*idLine) + 1 : -1;
  layout.neighbourhood = at(*idLine) + 2 < at(*date) ? at(*idLine) + 2 : -1;
  layout.names = at(*date) - 1 > layout.neighbourhood && layout.neighbourhood >= 0 ? at(*date) - 1 : -1;
  layout.birth = at(*date);
  layout.blood = at(*date) + 1;
  return layout;
}

}  // namespace

int32_t ExtractLicenceBackFields(std::u16string_view text, std::size_t n, FieldList& fieldList) {
  fieldList.assign(kBackFieldCount, std::u16string());

  FieldList lines;
  SplitCleanLines(text, n, lines, kMinAlnumPerLine);
  if (lines.size() < kMinLines) return 0;
  JoinPlacesToTheirDates(lines);

  std::u16string identityNumber;
  std::ptrdiff_t anchor = -1;
  RegistryNumbers numbers;
  for (std::size_t k = 0; k < lines.size() && anchor < 0; ++k) {
    if (std::none_of(lines[k].begin(), lines[k].end(), IsDigit)) continue;
    numbers = ReadRegistryNumbers(lines[k], identityNumber);
    if (numbers.filled >= 3) anchor = static_cast<std::ptrdiff_t>(k);
  }
  std::optional<BackLayout> layout;
  if (anchor >= 0) layout = LayoutFromRegistry(lines, static_cast<std::size_t>(anchor));
  else layout = LayoutWithoutFullRegistry(lines);
  if (layout && layout->registry >= 0 && layout->registry != anchor) {
    std::u16string ignored;
    numbers = ReadRegistryNumbers(lines[static_cast<std::size_t>(layout->registry)], ignored);
  }
  if (layout && identityNumber.empty() && layout->registry >= 0)
    identityNumber = IdentityNumberBelow(lines, static_cast<std::size_t>(layout->registry));
  fieldList[kBackIdentityNumber] = identityNumber;
  if (!layout) return 0;

  if (layout->registry >= 0) {
    fieldList[kBackVolume] = ZeroForO(numbers.slots[0]);
    fieldList[kBackPage] = ZeroForO(numbers.slots[1]);
    fieldList[kBackRegister] = RemoveSpaces(RepairDigitContext(ZeroForO(numbers.slots[2])));
  }
  fieldList[kBackNeighbourhood] = WithoutStrayMarks(LineAt(lines, layout->neighbourhood));
  fieldList[kBackProvinceDistrict] = ProvinceDistrict(LineAt(lines, layout->province));

  // Marks between the names ("HALİL - ŞEYMA") are no names; with more than
  // two words left, nor is a scrap of one or two letters between them (label
  // print, "EMRE SA GÜLŞEN").
  FieldList names;
  const std::u16string nameLine = LineAt(lines, layout->names);
  SplitTokens(nameLine, nameLine.size(), u" ", names);
  std::erase_if(names, [](const std::u16string& word) { return std::none_of(word.begin(), word.end(), IsLetterOrDigit); });
  constexpr std::size_t kShortestName = 3;
  if (names.size() > 2) std::erase_if(names, [](const std::u16string& word) { return word.size() < kShortestName; });
  if (names.size() > 0) fieldList[kBackFather] = names[0];
  if (names.size() > 1) fieldList[kBackMother] = names[1];

  fieldList[kBackBirthPlaceDate] =
      EndAtYear(RemoveSpaces(RepairPlaceDate(WithPlaceDateSeparator(LineAt(lines, layout->birth)))));

  ReadBloodLine(LineAt(lines, layout->blood), fieldList);
  return 1;
}
