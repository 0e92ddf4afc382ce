// The card-format licence's page text to the fields of either side: the
// values after field numbers, the front's fields, the back's table with
// and without rows held on the image, and the bands of an ink profile, on
// any UTF-16 text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "readers/cardlicence/category_rows.h"
#include "readers/cardlicence/category_table.h"
#include "readers/cardlicence/numbered_fields.h"
#include "readers/cardlicence/page_fields.h"
#include "readers/shared/card_sides.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::WideTextFromBytes(data, size);

  fuzz::Require(CardLicenceFieldsFromText(text, true).size() == kCardFrontFieldCount, "one value per front field");
  fuzz::Require(FrontFieldsFromText(text).size() == kCardFrontFieldCount, "one value per numbered field");
  fuzz::Require(CardLicenceFieldsFromText(text, false).size() == kCardBackFieldCount, "one value per category");

  // Held rows from the bytes: any row numbers, in or out of the table.
  std::vector<std::size_t> heldRows;
  for (std::size_t i = 0; i < size && i < 20; ++i) heldRows.push_back(data[i] % 20);
  fuzz::Require(BackFieldsFromText(text, heldRows).size() == kCardBackFieldCount, "held rows keep one value a row");
  fuzz::Require(CardLicenceFieldsFromText(text, false, heldRows).size() == kCardBackFieldCount,
                "held rows keep one value a category");
  const int names = CategoryNamesRead(text);
  fuzz::Require(names >= 0, "a count of names");

  const NumberedValues numbered = ValuesAfterFieldNumbers(text);
  for (const auto& [number, value] : numbered.byNumber) fuzz::Require(!number.empty(), "a field number is never empty");
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(u' ', start), text.size());
    FieldNumberOf(std::u16string_view(text).substr(start, end - start));
    start = end + 1;
  }

  // An ink profile from the bytes, joined and cut by the last two bytes.
  std::vector<int> profile(data, data + size);
  const int joinGap = size ? data[size - 1] % 8 : 0;
  const int lowest = size > 1 ? data[size - 2] % 8 : 0;
  int lastBottom = -1;
  for (const InkBand& band : BandsOfProfile(profile, joinGap, lowest)) {
    fuzz::Require(band.top <= band.bottom && band.top > lastBottom, "bands in order, apart");
    fuzz::Require(band.bottom < static_cast<int>(profile.size()), "bands inside the profile");
    lastBottom = band.bottom;
  }
  return 0;
}
