#include "bench/accuracy/result_lines.h"

#include "platform/files.h"
#include "platform/text.h"

namespace accuracy {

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
