// Turkish identity numbers: eleven digits, the first not zero, the last two
// check digits over the first nine and ten.
#pragma once

#include <string>

#include "tests/cardgen/random_source.h"

namespace cardgen {

/// A random identity number whose two check digits are right.
std::string MakeIdentityNumber(RandomSource& random);

/// True when text is eleven ASCII digits, the first not zero, and both
/// check digits hold.
bool IsValidIdentityNumber(const std::string& text);

}  // namespace cardgen
