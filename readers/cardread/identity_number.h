#pragma once
// The check digits of Turkish identity numbers.
#include <string_view>

/// True when `value` is eleven digits "0" to "9", the first not "0", the
/// tenth equal to (7 x (sum of digits 1, 3, 5, 7, 9) - (sum of digits 2, 4,
/// 6, 8)) mod 10 and the eleventh to the sum of the first ten mod 10.
bool IsValidIdentityNumber(std::u16string_view value);
