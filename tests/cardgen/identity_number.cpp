#include "tests/cardgen/identity_number.h"

namespace cardgen {
namespace {

// d[0..8] given; returns the tenth and eleventh digits.
void CheckDigits(const int d[11], int& tenth, int& eleventh) {
  const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
  const int even = d[1] + d[3] + d[5] + d[7];
  tenth = ((odd * 7 - even) % 10 + 10) % 10;
  int sum = tenth;
  for (int i = 0; i < 9; ++i) sum += d[i];
  eleventh = sum % 10;
}

}  // namespace

std::string MakeIdentityNumber(RandomSource& random) {
  int d[11] = {};
  d[0] = random.Between(1, 9);
  for (int i = 1; i < 9; ++i) d[i] = random.Between(0, 9);
  CheckDigits(d, d[9], d[10]);
  std::string text;
  for (int digit : d) text += static_cast<char>('0' + digit);
  return text;
}

bool IsValidIdentityNumber(const std::string& text) {
  if (text.size() != 11) return false;
  int d[11];
  for (size_t i = 0; i < 11; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    d[i] = text[i] - '0';
  }
  if (d[0] == 0) return false;
  int tenth = 0, eleventh = 0;
  CheckDigits(d, tenth, eleventh);
  return d[9] == tenth && d[10] == eleventh;
}

}  // namespace cardgen
