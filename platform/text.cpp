#include "platform/text.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace platform {

namespace {

constexpr const char* kWideCode = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kReplacement = u'\uFFFD';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Units of one input character starting at the given byte offset; used to
// step over a character that iconv cannot convert.
using CharacterWidth = std::size_t (*)(std::string_view input, std::size_t offset);

std::size_t OneByte(std::string_view, std::size_t) { return 1; }

std::size_t OneWideCharacter(std::string_view input, std::size_t offset) {
  char16_t unit;
  std::memcpy(&unit, input.data() + offset, sizeof unit);
  return IsHighSurrogate(unit) && offset + 4 <= input.size() ? 4 : 2;
}

// Runs iconv over the whole input; a character it cannot take (invalid,
// incomplete or missing from the target set) is replaced and skipped, so a
// conversion never fails as a whole.
std::string Convert(const char* from, const char* to, std::string_view input, std::string_view replacement,
                    CharacterWidth widthOf) {
  std::string output;
  if (input.empty()) return output;
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return output;

  char buffer[4096];
  std::size_t offset = 0;
  while (offset < input.size()) {
    char* in = const_cast<char*>(input.data() + offset);
    std::size_t inLeft = input.size() - offset;
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    output.append(buffer, out - buffer);
    offset = input.size() - inLeft;
    if (result != static_cast<std::size_t>(-1)) continue;
    if (error == E2BIG) continue;
    // EILSEQ, EINVAL: one character that does not convert.
    output.append(replacement);
    offset += widthOf(input, offset);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  return output;
}

// Lone surrogates are not UTF-16; they become U+FFFD before iconv sees them.
std::u16string WithPairedSurrogates(std::u16string_view text) {
  std::u16string clean(text);
  for (std::size_t i = 0; i < clean.size(); ++i) {
    if (IsHighSurrogate(clean[i]) && i + 1 < clean.size() && IsLowSurrogate(clean[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(clean[i]) || IsLowSurrogate(clean[i])) {
      clean[i] = kReplacement;
    }
  }
  return clean;
}

std::string_view AsBytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string AsWide(const std::string& bytes) {
  std::u16string wide(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(char16_t));
  return wide;
}

std::string_view WideReplacement() {
  static const char16_t unit = kReplacement;
  return {reinterpret_cast<const char*>(&unit), sizeof unit};
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  const std::u16string clean = WithPairedSurrogates(text);
  return Convert(kWideCode, "UTF-8", AsBytes(clean), "\xEF\xBF\xBD", OneWideCharacter);
}

std::u16string FromUtf8(std::string_view text) {
  return AsWide(Convert("UTF-8", kWideCode, text, WideReplacement(), OneByte));
}

std::string ToCp1254(std::u16string_view text) {
  const std::u16string clean = WithPairedSurrogates(text);
  return Convert(kWideCode, "WINDOWS-1254", AsBytes(clean), "?", OneWideCharacter);
}

std::u16string FromCp1254(std::string_view bytes) {
  return AsWide(Convert("WINDOWS-1254", kWideCode, bytes, WideReplacement(), OneByte));
}

bool IsValidUtf8(std::string_view bytes) {
  if (bytes.empty()) return true;
  iconv_t converter = iconv_open(kWideCode, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  char buffer[4096];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  bool valid = true;
  while (inLeft > 0 && valid) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    valid = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) || errno == E2BIG;
  }
  iconv_close(converter);
  return valid;
}

std::string ToUtf16LeBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(2 * text.size());
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

namespace {

std::u16string FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]), second = static_cast<unsigned char>(bytes[2 * i + 1]);
    text[i] = static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
  }
  return text;
}

}  // namespace

std::u16string FromUtf16LeBytes(std::string_view bytes) { return FromUtf16Bytes(bytes, false); }
std::u16string FromUtf16BeBytes(std::string_view bytes) { return FromUtf16Bytes(bytes, true); }

std::size_t WideLength(const char16_t* text) {
  if (!text) return 0;
  std::size_t length = 0;
  while (text[length] != u'\0') ++length;
  return length;
}

}  // namespace platform
