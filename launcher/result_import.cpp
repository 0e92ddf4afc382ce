#include "launcher/result_import.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "launcher/clerk_words.h"
#include "launcher/label_tables.h"
#include "platform/files.h"
#include "platform/text.h"
#include "readers/shared/result_file.h"

namespace launcher {
namespace {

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
  std::vector<std::string> lines;
  if (const std::optional<std::u16string> text = DecodeResultText(fileBytes)) {
    for (const std::u16string& line : SplitAtLineEnds(*text)) lines.push_back(platform::ToCp1254(line));
    return lines;
  }
  // A file without the mark is Windows-1254 already: its bytes are split as
  // units of their own, so that none is changed.
  const std::u16string units(fileBytes.begin(), fileBytes.end());
  for (const std::u16string& line : SplitAtLineEnds(units)) lines.emplace_back(line.begin(), line.end());
  return lines;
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
