#pragma once
// The check digits of Turkish identity numbers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// True when `value` is eleven digits "0" to "9", the first not "0", the
/// tenth equal to (7 x (sum of digits 1, 3, 5, 7, 9) - (sum of digits 2, 4,
/// 6, 8)) mod 10 and the eleventh to the sum of the first ten mod 10.
bool IsValidIdentityNumber(std::u16string_view value);

/// The identity number that an OCR'd word of eleven characters stands for:
/// letters that look like digits become those digits ("B" 8, "O" 0, "l" 1
/// ...), and one character that is still no digit becomes the one digit
/// that makes both check digits come right. Empty when the word is no such
/// number: another length, fewer than eight characters read as digits, two
/// unknown characters, or check digits that fail.
std::u16string RepairedIdentityNumber(std::u16string_view word);

/// A word of a page's text that RepairedIdentityNumber mends: where it
/// stands and the number it stands for.
struct MendedIdentityNumber {
  std::size_t start;
  std::size_t length;
  std::u16string number;
};

/// The first word of `text` (words end at blanks and line breaks) that
/// RepairedIdentityNumber mends, or nothing.
std::optional<MendedIdentityNumber> FindMendedIdentityNumber(std::u16string_view text);
