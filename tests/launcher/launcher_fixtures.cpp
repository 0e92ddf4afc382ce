#include "launcher_fixtures.h"

#include <leptonica/allheaders.h>

#include <algorithm>

#include "launcher/scan_job.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

namespace launcher_test {

std::string ReaderResultFile(const std::vector<std::pair<std::u16string, std::u16string>>& lines) {
  std::u16string text;
  for (const auto& [label, value] : lines) text += label + value + u"\r\n";
  return test_support::Utf16LeWithBom(text);
}

launcher::PixPtr CardOnBlack(int width, int height, int border) {
  launcher::PixPtr scan(pixCreate(width + 2 * border, height + 2 * border, 32));
  BOX* card = boxCreate(border, border, width, height);
  pixSetInRectArbitrary(scan.get(), card, 0xE8E0D000);  // a light beige card
  boxDestroy(&card);
  pixSetResolution(scan.get(), 300, 300);
  return scan;
}

void WriteSaneTestConfig(const std::string& folder) {
  test_support::WriteBytes(folder + "/dll.conf", "test\n");
  // A small colour picture keeps every scan quick.
  test_support::WriteBytes(folder + "/test.conf",
                           "number_of_devices 1\n"
                           "test-picture \"Color pattern\"\n"
                           "br_x 20.0\n"
                           "br_y 15.0\n");
}

StandInReader& StandInReader::Instance() {
  static StandInReader reader;
  return reader;
}

int32_t StandInReader::Entry(const char16_t* image, const char16_t* ini, char16_t* result, uint32_t count) {
  StandInReader& self = Instance();
  ++self.calls;
  self.imagePath = platform::WideView(image);
  self.iniPath = platform::WideView(ini);
  self.resultCount = count;
  self.resultBufferWasZeroed =
      std::all_of(result, result + launcher::kReaderBufferUnits, [](char16_t unit) { return unit == u'\0'; });
  if (self.fillWholeBuffer) {
    std::fill(result, result + launcher::kReaderBufferUnits, u'a');
    return -1;
  }
  if (self.resultFilePath.empty()) return -1;
  if (!self.resultFileBytes.empty())
    test_support::WriteBytes(platform::ToUtf8(self.resultFilePath), self.resultFileBytes);
  const size_t units = std::min<size_t>(self.resultFilePath.size(), count);
  std::copy_n(self.resultFilePath.begin(), units, result);
  result[units] = u'\0';
  return 1;
}

}  // namespace launcher_test
