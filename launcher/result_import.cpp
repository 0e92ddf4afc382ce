#include "launcher/result_import.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "launcher/clerk_words.h"
#include "launcher/label_tables.h"
#include "platform/files.h"
#include "platform/text.h"

namespace launcher {
namespace {

std::u16string DecodeUtf16Le(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    text[i] = static_cast<char16_t>(low | (high << 8));
  }
  return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string TrimBlanksAndControls(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlankOrControl(text[first])) ++first;
  while (last > first && IsBlankOrControl(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string ValueOfLine(std::string_view line) {
  const size_t slash = line.find('/');
  std::string value = TrimBlanksAndControls(slash == std::string_view::npos ? line : line.substr(slash + 1));
  return value.empty() ? "-" : value;
}

}  // namespace

std::vector<std::string> ResultFileLines(std::string_view fileBytes) {
  if (fileBytes.size() < 2) return {};
  if (fileBytes.substr(0, 2) == "\xFF\xFE") return SplitLines(platform::ToCp1254(DecodeUtf16Le(fileBytes.substr(2))));
  return SplitLines(fileBytes);
}

std::vector<std::string> MatchLabelValues(const std::vector<std::string>& lines,
                                          std::span<const std::u16string_view> labels) {
  std::vector<std::string> encodedLabels;
  for (std::u16string_view label : labels) encodedLabels.push_back(platform::ToCp1254(label));
  std::vector<std::string> values(labels.size());
  for (const std::string& line : lines) {
    for (size_t i = 0; i < encodedLabels.size(); ++i) {
      if (line.find(encodedLabels[i]) != std::string::npos) {
        values[i] = ValueOfLine(line);
        break;
      }
    }
  }
  return values;
}

std::string HandOffFileBytes(const std::vector<std::string>& values) {
  std::string bytes;
  for (const std::string& value : values) bytes += value + "\r\n";
  return bytes;
}

ImportResult ImportResultAndWriteHandOff(ScanJob job, const std::string& resultPath, const std::string& handOffPath) {
  ImportResult result;
  errno = 0;
  const std::optional<std::string> bytes = platform::ReadWholeFile(resultPath);
  if (!bytes) {
    result.error = "Okuma sonucu açılamadı:\n\"" + resultPath + "\" (" + ReasonInWords(errno ? errno : ENOENT) + ")";
    return result;
  }
  result.lines = ResultFileLines(*bytes);
  const std::vector<std::string> values = MatchLabelValues(result.lines, LabelTableOf(job));
  result.nothingRead =
      std::all_of(values.begin(), values.end(), [](const std::string& value) { return value.empty() || value == "-"; });
  if (result.nothingRead) return result;
  const std::string handOff = HandOffFileBytes(values);
  if (!platform::WriteFileAlways(handOffPath, handOff)) {
    result.error = "Aktarım dosyası yazılamadı:\n\"" + handOffPath + "\" (" + ReasonInWords(errno) + ")";
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace launcher
