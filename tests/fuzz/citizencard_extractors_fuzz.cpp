// Both identity-card extractors on any UTF-16 text: the OCR engine's page
// text can hold anything.
#include <cstddef>
#include <cstdint>
#include <string>

#include "readers/citizencard/back_fields.h"
#include "readers/citizencard/front_fields.h"
#include "readers/citizencard/ocr_pdf_fields.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::WideTextFromBytes(data, size);
  const std::size_t n = fuzz::CountFromBytes(data, size, text.size());

  FieldList fields{u"left over"};
  std::u16string id;
  ExtractFrontFields(text, n, id, fields);
  fuzz::Require(fields.size() == 9, "nine front values");

  std::u16string rebuilt = text;
  RebuildFrontText(rebuilt);
  ExtractFrontFields(rebuilt, rebuilt.size(), id, fields);
  fuzz::Require(fields.size() == 9, "nine front values from the rebuilt text");
  fuzz::Require(!id.empty(), "an identity number or the not-found text");

  ExtractBackFields(text, n, fields);
  fuzz::Require(fields.size() == 12, "twelve back values");
  ExtractBackFields(text, text.size(), fields);
  fuzz::Require(fields.size() == 12, "twelve back values from the whole text");
  return 0;
}
