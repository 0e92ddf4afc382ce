// The text and value helpers both readers share, on any UTF-16 text and any
// count, also counts beyond the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::WideTextFromBytes(data, size);
  const std::size_t n = fuzz::CountFromBytes(data, size, text.size() + 8);

  FieldList lines{u"left over"};
  SplitCleanLines(text, n, lines, 0);
  for (const auto& line : lines)
    fuzz::Require(line.find_first_of(u"\r\n") == std::u16string::npos, "lines hold no line end");
  SplitCleanLines(text, n, lines, 3);

  FieldList tokens;
  SplitTokens(text, n, u" \r\n", tokens);
  for (const auto& token : tokens) fuzz::Require(!token.empty(), "no empty token");
  SplitTokens(text, n, u"", tokens);

  std::u16string copy = text;
  TrimRight(TrimLeft(copy));
  fuzz::Require(copy.size() <= text.size(), "trims only remove");

  std::u16string date = u"left over";
  const int start = NormalizeDate(text, n, date);
  fuzz::Require(start < 0 ? date.empty() : static_cast<std::size_t>(start) < text.size(), "date start inside the text");
  IsMostlyDigits(text);
  fuzz::Require(KeepLetters(text).size() <= text.size(), "letters are a part of the text");
  fuzz::Require(KeepDigits(text).size() <= text.size(), "digits are a part of the text");
  return 0;
}
