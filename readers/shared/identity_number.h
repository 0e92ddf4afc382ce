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

/// The one number that eleven digits failing their check digits stand for
/// when worn print made the engine read one digit for a look-alike (8 and
/// 6, 3, 5, 0 or 9; 6 and 5 or 0; 5 and 3; 9 and 4 or 0; 4 and 1; 2 and 7;
/// 7 and 1): the single such change that makes both check digits come
/// right. Empty when none or more than one does, or `number` is no eleven
/// digits.
std::u16string OneLookAlikeDigitAway(std::u16string_view number);

/// The identity number that an OCR'd word of eleven characters stands for:
/// letters that look like digits become those digits ("B" 8, "O" 0, "l" 1
/// ...), and one character that is still no digit becomes the one digit
/// that makes both check digits come right; eleven digits whose check
/// digits fail become OneLookAlikeDigitAway. Empty when the word is no such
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
