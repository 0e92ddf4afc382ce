#include "readers/cardread/result_file.h"

#include "platform/files.h"

namespace {

std::u16string FromUtf16Le(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return text;
}

LabelledValue SplitLine(std::u16string_view line) {
  constexpr std::u16string_view kSeparator = u" / ";
  const std::size_t at = line.find(kSeparator);
  if (at == std::u16string_view::npos) return {std::u16string(line), {}};
  return {std::u16string(line.substr(0, at)), std::u16string(line.substr(at + kSeparator.size()))};
}

}  // namespace

std::optional<std::vector<LabelledValue>> ReadResultFile(const std::string& utf8Path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(utf8Path);
  if (!bytes || bytes->size() < 2 || (*bytes)[0] != '\xFF' || (*bytes)[1] != '\xFE') return std::nullopt;
  const std::u16string text = FromUtf16Le(std::string_view(*bytes).substr(2));
  std::vector<LabelledValue> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u"\r\n", start);
    if (end == std::u16string::npos) end = text.size();
    lines.push_back(SplitLine(std::u16string_view(text).substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}
