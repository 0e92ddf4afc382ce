#include "readers/drivecard/blood_group.h"

#include <array>
#include <cstdint>

#include "readers/drivecard/licence_value_repairs.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

// Standing rule: the Rh sign read without its group; A Rh+ is the group
// printed most.
constexpr std::array<Correction, 2> kBloodGroupCorrections = {{
    {u"RH", u"ARH+"},
    {u"HT", u"ARH+"},
}};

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

// A group without a readable "RH": the standing repairs ("4" A, "2" Z,
// then the known misreadings corrected), with "0" O and a plus read as "T"
// added.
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
  if (letters.empty() ||
      (groupLength == 1 && std::u16string_view(u"ABO").find(letters[0]) == std::u16string_view::npos))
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

BloodLine ReadBloodLine(const std::u16string& line) {
  BloodLine read;
  const int32_t numberPosition = FindIssuerToken(line, read.issuer);
  const std::size_t groupEnd = numberPosition < 0 ? line.size() : static_cast<std::size_t>(numberPosition);
  read.group = ReadBloodGroup(std::u16string_view(line).substr(0, groupEnd));
  return read;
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

std::u16string CorrectBloodGroup(const std::u16string& group) { return Corrected(group, kBloodGroupCorrections); }
