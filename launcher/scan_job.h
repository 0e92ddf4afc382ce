#pragma once
// One scan job from scan to JPEG copy: scan the side, have the reader read
// it, turn its result into the hand-off file, keep a JPEG of the scan.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/command_line.h"
#include "launcher/picture.h"
#include "launcher/scan_source.h"

namespace launcher {

// The readers' common entry: (image path, INI path, result buffer, count).
using ReaderEntry = int32_t (*)(const char16_t*, const char16_t*, char16_t*, uint32_t);

struct ReaderEntries {
  ReaderEntry citizenCard = nullptr;  // fnCitizenCard
  ReaderEntry driveCard = nullptr;    // fnDriveCard
};

using ScanSourceFactory = std::function<std::unique_ptr<ScanSource>()>;

// Each of the three buffers handed to a reader holds this many units...
inline constexpr std::size_t kReaderBufferUnits = 255;
// ...and the reader may write this many of them into the result buffer.
inline constexpr uint32_t kReaderResultCount = 200;

class ScanJobRunner {
 public:
  // folder: the launcher's folder, ending in '/', where scans, INI files,
  // "Images" and the hand-off file lie.
  ScanJobRunner(std::string folder, ReaderEntries readers, ScanSourceFactory openSource);

  // Runs the job. An error that stops it is shown in an error box and the
  // result is false; what was written before the error stays.
  bool Run(ScanJob job, const std::string& recordKey);

  // The result file's lines (Windows-1254) of the last job: the memo.
  const std::vector<std::string>& memoLines() const { return memoLines_; }

 private:
  bool Stop(const std::string& error);
  bool CallReader(ScanJob job, const std::string& scanPath, std::string& resultPath);

  std::string folder_;
  ReaderEntries readers_;
  ScanSourceFactory openSource_;
  PixPtr picture_;
  std::vector<std::string> memoLines_;
};

}  // namespace launcher
