#include "bench/accuracy/result_lines.h"

#include "platform/files.h"
#include "platform/text.h"

namespace accuracy {

std::optional<std::vector<std::string>> ReadResultLines(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes || bytes->size() < 2 || bytes->size() % 2 != 0 || static_cast<unsigned char>((*bytes)[0]) != 0xFF ||
      static_cast<unsigned char>((*bytes)[1]) != 0xFE)
    return std::nullopt;
  std::u16string text;
  for (size_t i = 2; i + 1 < bytes->size(); i += 2)
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                         static_cast<unsigned char>((*bytes)[i + 1]) << 8));
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u"\r\n", start);
    if (end == std::u16string::npos) end = text.size();
    lines.push_back(platform::ToUtf8(std::u16string_view(text).substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

namespace {

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::vector<FieldReading> MatchFields(const std::vector<cardgen::TruthField>& truth,
                                      const std::vector<std::string>& resultLines) {
  std::vector<FieldReading> readings;
  for (size_t i = 0; i < truth.size(); ++i) {
    const std::string& label = truth[i].label;
    const std::string* line = nullptr;
    if (i < resultLines.size() && StartsWith(resultLines[i], label)) {
      line = &resultLines[i];
    } else {
      for (const std::string& candidate : resultLines) {
        if (StartsWith(candidate, label)) {
          line = &candidate;
          break;
        }
      }
    }
    FieldReading reading;
    if (line) {
      reading.found = true;
      reading.value = line->substr(label.size());
      reading.exact = reading.value == truth[i].value;
      reading.rightButOuterBlanks = !reading.exact && TrimBlanks(reading.value) == TrimBlanks(truth[i].value);
    }
    readings.push_back(reading);
  }
  return readings;
}

std::string ShortLabel(const std::string& label) {
  const std::string ending = " / ";
  if (label.size() >= ending.size() && label.compare(label.size() - ending.size(), ending.size(), ending) == 0)
    return label.substr(0, label.size() - ending.size());
  return label;
}

}  // namespace accuracy
