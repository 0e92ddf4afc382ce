#pragma once
// What the launcher's tests share: reader result files as the readers write
// them, card-like scans, a SANE configuration for the test backend, and a
// stand-in reader entry that records its call.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "launcher/picture.h"

namespace launcher_test {

// label + value pairs -> the reader result file: FF FE, UTF-16LE lines with
// CR LF.
std::string ReaderResultFile(const std::vector<std::pair<std::u16string, std::u16string>>& lines);

// A light card of width x height on a black scanner background with a
// border of the given size all round, at 300 dpi.
launcher::PixPtr CardOnBlack(int width, int height, int border);

// Writes dll.conf (naming only "test") and test.conf for SANE's test
// backend into folder: one device, a small colour picture.
void WriteSaneTestConfig(const std::string& folder);

// Records what the launcher hands the reader and answers with a result file.
struct StandInReader {
  std::u16string imagePath;
  std::u16string iniPath;
  uint32_t resultCount = 0;
  bool resultBufferWasZeroed = false;
  int calls = 0;
  // Written to resultFilePath when not empty; the path goes into the
  // result buffer (cut to the count).
  std::string resultFileBytes;
  std::u16string resultFilePath;
  bool fillWholeBuffer = false;  // writes all 255 units, no terminator

  static StandInReader& Instance();
  static int32_t Entry(const char16_t* image, const char16_t* ini, char16_t* result, uint32_t count);
};

}  // namespace launcher_test
