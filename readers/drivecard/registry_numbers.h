#pragma once
// The registry line of a licence back: its three short numbers (volume,
// page, register) and the long national identity number that may stand
// among them or below them. Comments marked "Standing rule" keep the
// reader's long-standing rules as they are; the rest are later additions.
#include <array>
#include <cstddef>
#include <string>

#include "readers/shared/field_list.h"

/// Registry numbers are short; a number word of 9 to 29 characters is the
/// national identity number, and a word of 30 or more is no number at all.
inline constexpr std::size_t kMinIdentityNumberLength = 9;
inline constexpr std::size_t kMaxNumberWordLength = 29;

/// The registry line's three numbers, as read from one line.
struct RegistryNumbers {
  std::array<std::u16string, 3> slots;
  int filled = 0;
};

/// A mostly-digit word of identity-number length.
bool IsIdentityNumberWord(const std::u16string& word);

/// Standing rule: reads the words of one line into the three registry
/// slots; a mostly-digit word fills the next slot, a word that is no number
/// fills the third when two are filled, and a lone "." or "-" after a slot
/// word is passed over. A long number among them becomes `identityNumber`.
RegistryNumbers ReadRegistryNumbers(const std::u16string& line, std::u16string& identityNumber);

/// Cards that print the identity number below the registry line: the last
/// long number on the lines after `anchor`; empty when there is none.
std::u16string IdentityNumberBelow(const FieldList& lines, std::size_t anchor);

/// A registry number as the engine reads worn print: "ü", "O" and "o" for
/// 0 (standing rule), and "/" for a thin 7 ("19/6").
std::u16string ZeroForO(std::u16string value);

/// Standing rule: letters OCR reads in place of digits: "D" 0, "B" 8; "F"
/// and "L" become blanks. Digits and other characters stay.
std::u16string RepairDigitContext(std::u16string value);
