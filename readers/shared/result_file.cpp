#include "readers/shared/result_file.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

}  // namespace

std::string EncodeResultFile(const SideSchema& schema, std::span<const std::u16string> values) {
  std::u16string text;
  const std::size_t count = std::min(values.size(), schema.fields.size());
  for (std::size_t i = 0; i < count; ++i) {
    text.append(schema.fields[i].label).append(kLabelSeparator).append(values[i]).append(u"\r\n");
  }
  return std::string(kUtf16LeMark) + platform::ToUtf16LeBytes(text);
}

bool HasUtf16LeMark(std::string_view bytes) { return bytes.starts_with(kUtf16LeMark); }

std::optional<std::u16string> DecodeResultText(std::string_view bytes) {
  if (!HasUtf16LeMark(bytes)) return std::nullopt;
  return platform::FromUtf16LeBytes(bytes.substr(kUtf16LeMark.size()));
}

std::vector<std::u16string> SplitAtLineEnds(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1);
  }
  return lines;
}

ResultLine SplitResultLine(std::u16string_view line) {
  const std::size_t at = line.find(kLabelSeparator);
  if (at == std::u16string_view::npos) return {std::u16string(line), {}};
  return {std::u16string(line.substr(0, at)), std::u16string(line.substr(at + kLabelSeparator.size()))};
}

std::optional<std::vector<ResultLine>> ParseResultFile(std::string_view bytes) {
  const std::optional<std::u16string> text = DecodeResultText(bytes);
  if (!text) return std::nullopt;
  std::vector<ResultLine> lines;
  for (const std::u16string& line : SplitAtLineEnds(*text)) lines.push_back(SplitResultLine(line));
  return lines;
}

std::optional<std::vector<ResultLine>> ReadResultFile(const std::string& utf8Path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(utf8Path);
  if (!bytes) return std::nullopt;
  return ParseResultFile(*bytes);
}

std::optional<std::vector<std::string>> ReadResultFileAsUtf8(const std::string& utf8Path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(utf8Path);
  if (!bytes) return std::nullopt;
  const std::optional<std::u16string> text = DecodeResultText(*bytes);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  for (const std::u16string& line : SplitAtLineEnds(*text)) lines.push_back(platform::ToUtf8(line));
  return lines;
}

std::optional<std::u16string> ResultValue(std::span<const ResultLine> lines, std::u16string_view label) {
  for (const ResultLine& line : lines) {
    if (line.label == label) return line.value;
  }
  return std::nullopt;
}
