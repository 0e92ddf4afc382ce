// The RTF reader on any document: the OCR engine's RTF comes from another
// program, so no byte of it is trusted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "readers/drivecard/rtf_text_reader.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CRtfTextReader reader;
  const int result = reader.ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::Require(result == CRtfTextReader::kOk || result == CRtfTextReader::kUnopenedGroupClosed ||
                    result == CRtfTextReader::kGroupTooDeep || result == CRtfTextReader::kGroupLeftOpen ||
                    result == CRtfTextReader::kBadTableEntry || result == CRtfTextReader::kEndOfFileInKeyword,
                "ParseText returns one of its codes");
  fuzz::Require(reader.narrowText().size() <= reader.wideText().size(), "every narrow character is also wide");
  for (const auto& run : reader.fontSizeRuns()) {
    fuzz::Require(run.position <= reader.wideText().size(), "font size runs lie inside the text");
  }
  // A second parse on the same reader starts afresh.
  const std::size_t wideLength = reader.wideText().size();
  reader.ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::Require(reader.wideText().size() == wideLength, "parsing is repeatable");
  return 0;
}
