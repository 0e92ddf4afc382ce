#pragma once
// One scan job from scan to JPEG copy: scan the side, have the reader read
// it, turn its result into the hand-off file, keep a JPEG of the scan.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/command_line.h"
#include "launcher/launcher_settings.h"
#include "launcher/picture.h"
#include "launcher/scan_source.h"

namespace launcher {

// The readers' common entry: (image path, INI path, result buffer, count).
using ReaderEntry = int32_t (*)(const char16_t*, const char16_t*, char16_t*, uint32_t);

struct ReaderEntries {
  ReaderEntry citizenCard = nullptr;  // fnCitizenCard
  ReaderEntry driveCard = nullptr;    // fnDriveCard
  ReaderEntry chipCard = nullptr;     // fnChipCard
  ReaderEntry cardLicence = nullptr;  // fnCardLicence
};

using ScanSourceFactory = std::function<std::unique_ptr<ScanSource>()>;

// Each of the three buffers handed to a reader holds this many units...
inline constexpr std::size_t kReaderBufferUnits = 255;
// ...and the reader may write this many of them into the result buffer.
inline constexpr uint32_t kReaderResultCount = 200;
// The longest result file name a reader forms in the launcher's folder: the
// scan's stem, or with its "OFN" key an identity or licence number and the
// side letter, plus ".txt".
inline constexpr std::size_t kLongestResultFileName = 24;
// Taken by every job in the launcher's folder: one job at a time.
inline constexpr std::string_view kJobLockFile = "scandesk.lock";

enum class JobOutcome {
  Done,         // the hand-off file holds this job's values, JPEG copy made
  Stopped,      // an error stopped the job; the clerk was told
  Cancelled,    // the clerk cancelled at the empty-feeder question
  NothingRead,  // the reader read no value at all; the clerk was told
  Busy,         // another job held the launcher past the wait; the clerk was told
};

// The process exit code of a job's outcome (launcher/exit_codes.h).
int ExitCodeOf(JobOutcome outcome);

class ScanJobRunner {
 public:
  // folder: the launcher's folder, ending in '/', where scans, INI files,
  // "Images" and the hand-off file lie.
  // lockWait: how long a job waits for another one to finish.
  ScanJobRunner(std::string folder, ReaderEntries readers, ScanSourceFactory openSource,
                std::chrono::milliseconds lockWait = std::chrono::seconds(kDefaultWaitSeconds));

  // Runs the job under the folder's job lock. The previous hand-off file is
  // removed first; a new one is written only from this job's fresh values.
  // An error that stops the job is shown in an error box; what was written
  // before the error stays.
  JobOutcome Run(ScanJob job, const std::string& recordKey);

  // The result file's lines (Windows-1254) of the last job: the memo.
  const std::vector<std::string>& memoLines() const { return memoLines_; }

 private:
  JobOutcome Stop(const std::string& error);
  bool FolderFitsTheReader() const;
  JobOutcome RunLocked(ScanJob job, const std::string& recordKey);
  bool CallReader(ScanJob job, const std::string& scanPath, std::string& resultPath, int32_t& code);

  std::string folder_;
  ReaderEntries readers_;
  ScanSourceFactory openSource_;
  std::chrono::milliseconds lockWait_;
  PixPtr picture_;
  std::vector<std::string> memoLines_;
};

}  // namespace launcher
