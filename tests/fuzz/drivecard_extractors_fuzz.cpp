// Both licence extractors, with the page text preparation and the value
// repairs, on any UTF-16 text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "readers/drivecard/back_fields.h"
#include "readers/drivecard/blood_group.h"
#include "readers/drivecard/front_fields.h"
#include "readers/drivecard/line_table.h"
#include "readers/drivecard/page_fields.h"
#include "readers/drivecard/registry_numbers.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::WideTextFromBytes(data, size);

  FieldList fields{u"left over"};
  ExtractPageTextFields(text, fields, true);
  fuzz::Require(fields.size() == kFrontFieldCount, "six front values");
  ExtractPageTextFields(text, fields, false);
  fuzz::Require(fields.size() == kBackFieldCount, "eleven back values");

  // The extractors with a count shorter than the prepared text.
  std::u16string front = text;
  PrepareFrontText(front);
  for (const LineInfo& line : g_aLines) {
    fuzz::Require(line.start + static_cast<std::size_t>(line.length) <= front.size(), "line table inside the text");
  }
  std::u16string number;
  const std::size_t n = fuzz::CountFromBytes(data, size, front.size());
  ExtractLicenceFrontFields(front, n, number, fields, g_aLines);
  fuzz::Require(fields.size() == kFrontFieldCount, "six front values for a part of the text");

  std::u16string back = text;
  PrepareBackText(back);
  ExtractLicenceBackFields(back, fuzz::CountFromBytes(data, size, back.size()), fields);
  fuzz::Require(fields.size() == kBackFieldCount, "eleven back values for a part of the text");

  // The value repairs on the raw text.
  float ratio = 0;
  ClassifyLine(text, ratio);
  std::u16string line = text;
  RepairNumberLine(line);
  line = text;
  RepairTextLine(line);
  RepairDigitContext(text);
  RepairPlaceDate(text);
  KeepLetterWords(text, 1);
  CorrectBloodGroup(text);
  CorrectPlaceOfIssue(text);
  if (text.size() > 6) RebuildLicenceNumber(text, text.size());
  return 0;
}
