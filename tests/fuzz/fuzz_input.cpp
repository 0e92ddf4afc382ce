#include "tests/fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/temp_files.h"

namespace fuzz {

namespace {

// Characters of card text, and what OCR makes of them.
constexpr std::u16string_view kCardAlphabet =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefilorsuz"
    u"\u00C7\u011E\u0130\u00D6\u015E\u00DC\u00E7\u011F\u0131\u00F6\u015F\u00FC"  // Turkish letters
    u"\u00DD\u00DE\u00D0\u00EE"                                                  // their Windows-1254 misreadings
    u"    ..//--+\r\n\r\n\t\f:,()'\"\u00A0\u200B";

}  // namespace

std::u16string WideTextFromBytes(const uint8_t* data, std::size_t size) {
  std::u16string text;
  if (size == 0) return text;
  const bool cardAlphabet = data[0] & 1;
  ++data;
  --size;
  if (cardAlphabet) {
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) text += kCardAlphabet[data[i] % kCardAlphabet.size()];
  } else {
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  }
  return text;
}

std::size_t CountFromBytes(const uint8_t* data, std::size_t size, std::size_t limit) {
  if (size == 0 || limit == 0) return 0;
  return data[size - 1] % (limit + 1);
}

std::string WriteInputFile(const uint8_t* data, std::size_t size, const char* name) {
  static platform::PrivateTempDir folder;
  Require(folder.valid(), "no private temporary folder");
  const std::string path = folder.path() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  Require(out.good(), "cannot write the input file");
  return path;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
  std::abort();
}

}  // namespace fuzz
