// The launcher's import of a reader result file: the file may be any bytes,
// UTF-16 with a byte-order mark or Windows-1254.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/label_tables.h"
#include "launcher/result_import.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = launcher::ResultFileLines(bytes);
  for (launcher::ScanJob job : {launcher::ScanJob::IdCardFront, launcher::ScanJob::IdCardBack,
                                launcher::ScanJob::LicenceFront, launcher::ScanJob::LicenceBack}) {
    const auto labels = launcher::LabelTableOf(job);
    const std::vector<std::string> values = launcher::MatchLabelValues(lines, labels);
    fuzz::Require(values.size() == labels.size(), "one value per label");
    const std::string handOff = launcher::HandOffFileBytes(values);
    std::size_t lineEnds = 0;
    for (std::size_t at = handOff.find("\r\n"); at != std::string::npos; at = handOff.find("\r\n", at + 2)) ++lineEnds;
    fuzz::Require(lineEnds >= labels.size(), "one hand-off line per label");
  }
  return 0;
}
