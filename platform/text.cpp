#include "platform/text.h"

#include <iconv.h>
#include <bit>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr const char* kWideCode = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kReplacement = u'\uFFFD';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A byte that is not UTF-8 is kept as the lone low surrogate U+DC80 +
// (byte - 0x80), and that surrogate turns back into the byte: a file name
// in another code page survives the trip through UTF-16 unchanged.
constexpr char16_t kEscapeBase = 0xDC00;
bool IsEscapedByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// What stands for the input character at the offset that iconv could not
// convert, and how many input bytes it takes.
struct Replacement {
  std::string output;
  std::size_t inputBytes;
};
using Replace = Replacement (*)(std::string_view input, std::size_t offset);

char16_t WideUnitAt(std::string_view input, std::size_t offset) {
  char16_t unit;
  std::memcpy(&unit, input.data() + offset, sizeof unit);
  return unit;
}

std::size_t OneWideCharacter(std::string_view input, std::size_t offset) {
  return IsHighSurrogate(WideUnitAt(input, offset)) && offset + 4 <= input.size() ? 4 : 2;
}

std::string WideBytes(char16_t unit) { return {reinterpret_cast<const char*>(&unit), sizeof unit}; }

Replacement EscapeByte(std::string_view input, std::size_t offset) {
  const auto byte = static_cast<unsigned char>(input[offset]);
  return {WideBytes(byte >= 0x80 ? static_cast<char16_t>(kEscapeBase + byte) : kReplacement), 1};
}
Replacement WideReplacementFor(std::string_view, std::size_t) { return {WideBytes(kReplacement), 1}; }
Replacement UnescapeByte(std::string_view input, std::size_t offset) {
  const char16_t unit = WideUnitAt(input, offset);
  if (IsEscapedByte(unit)) return {std::string(1, static_cast<char>(unit - kEscapeBase)), 2};
  return {"\xEF\xBF\xBD", OneWideCharacter(input, offset)};
}
Replacement QuestionMark(std::string_view input, std::size_t offset) { return {"?", OneWideCharacter(input, offset)}; }

// Runs iconv over the whole input; a character it cannot take (invalid,
// incomplete or missing from the target set) is replaced and skipped, so a
// conversion never fails as a whole.
std::string Convert(const char* from, const char* to, std::string_view input, Replace replace) {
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
    const Replacement replacement = replace(input, offset);
    output.append(replacement.output);
    offset += replacement.inputBytes;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  return output;
}

// Lone surrogates are not UTF-16; they become U+FFFD before iconv sees them,
// except escaped bytes when `keepEscapedBytes`.
std::u16string WithPairedSurrogates(std::u16string_view text, bool keepEscapedBytes) {
  std::u16string clean(text);
  for (std::size_t i = 0; i < clean.size(); ++i) {
    if (IsHighSurrogate(clean[i]) && i + 1 < clean.size() && IsLowSurrogate(clean[i + 1])) {
      ++i;
    } else if (keepEscapedBytes && IsEscapedByte(clean[i])) {
      continue;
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

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  const std::u16string clean = WithPairedSurrogates(text, /*keepEscapedBytes=*/true);
  return Convert(kWideCode, "UTF-8", AsBytes(clean), UnescapeByte);
}

std::u16string FromUtf8(std::string_view text) { return AsWide(Convert("UTF-8", kWideCode, text, EscapeByte)); }

std::string ToCp1254(std::u16string_view text) {
  const std::u16string clean = WithPairedSurrogates(text, /*keepEscapedBytes=*/false);
  return Convert(kWideCode, "WINDOWS-1254", AsBytes(clean), QuestionMark);
}

std::u16string FromCp1254(std::string_view bytes) {
  return AsWide(Convert("WINDOWS-1254", kWideCode, bytes, WideReplacementFor));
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
