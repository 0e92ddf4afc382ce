#include "readers/cardread/identity_number.h"

#include <algorithm>

bool IsValidIdentityNumber(std::u16string_view value) {
  if (value.size() != 11 || value[0] == u'0') return false;
  if (!std::all_of(value.begin(), value.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) return false;
  int d[11];
  for (int i = 0; i < 11; ++i) d[i] = value[i] - u'0';
  const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
  const int even = d[1] + d[3] + d[5] + d[7];
  const int tenth = ((odd * 7 - even) % 10 + 10) % 10;
  int firstTen = 0;
  for (int i = 0; i < 10; ++i) firstTen += d[i];
  return d[9] == tenth && d[10] == firstTen % 10;
}
