#include "launcher/scan_job.h"

#include <array>
#include <cerrno>

#include "launcher/clerk_words.h"
#include "launcher/exit_codes.h"
#include "launcher/jpeg_copy.h"
#include "launcher/launch_dispatch.h"
#include "launcher/launcher_texts.h"
#include "launcher/result_import.h"
#include "launcher/scan_step.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "readers/shared/engine_codes.h"

namespace launcher {
namespace {

using ReaderBuffer = std::array<char16_t, kReaderBufferUnits>;

// Copies a path with its terminator into a zero-filled buffer; false when
// it does not fit.
bool FillBuffer(ReaderBuffer& buffer, const std::string& path) {
  buffer.fill(u'\0');
  const std::u16string wide = platform::FromUtf8(path);
  if (wide.size() >= buffer.size()) return false;
  std::copy(wide.begin(), wide.end(), buffer.begin());
  return true;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

void ShowBox(const std::string& text, platform::BoxIcon icon) {
  platform::ShowMessageBox(platform::FromUtf8(text), std::u16string(kApplicationTitle), icon, platform::BoxButtons::Ok);
}

}  // namespace

int ExitCodeOf(JobOutcome outcome) {
  switch (outcome) {
    case JobOutcome::Done: return kExitDone;
    case JobOutcome::Stopped: return kExitJobStopped;
    case JobOutcome::Cancelled: return kExitCancelled;
    case JobOutcome::NothingRead: return kExitNothingRead;
    case JobOutcome::Busy: return kExitBusy;
  }
  return kExitJobStopped;
}

ScanJobRunner::ScanJobRunner(std::string folder, ReaderEntries readers, ScanSourceFactory openSource,
                             std::chrono::milliseconds lockWait)
    : folder_(std::move(folder)), readers_(readers), openSource_(std::move(openSource)), lockWait_(lockWait) {}

JobOutcome ScanJobRunner::Stop(const std::string& error) {
  ShowBox(error, platform::BoxIcon::Error);
  return JobOutcome::Stopped;
}

bool ScanJobRunner::FolderFitsTheReader() const {
  return platform::FromUtf8(folder_).size() + kLongestResultFileName <= kReaderResultCount;
}

bool ScanJobRunner::CallReader(ScanJob job, const std::string& scanPath, std::string& resultPath, int32_t& code) {
  const ReaderEntry reader = IsIdCardJob(job)        ? readers_.citizenCard
                             : IsChipIdJob(job)      ? readers_.chipCard
                             : IsCardLicenceJob(job) ? readers_.cardLicence
                                                     : readers_.driveCard;
  if (!reader) {
    Stop(std::string(kNoReaderText));
    return false;
  }
  const std::string iniPath = folder_ + std::string(IsIdCardJob(job)        ? kIdCardIniFile
                                                    : IsChipIdJob(job)      ? kChipIdIniFile
                                                    : IsCardLicenceJob(job) ? kCardLicenceIniFile
                                                                            : kLicenceIniFile);
  // Zero-filled, as the reader expects; freed when the call is over.
  auto imageBuffer = std::make_unique<ReaderBuffer>();
  auto iniBuffer = std::make_unique<ReaderBuffer>();
  auto resultBuffer = std::make_unique<ReaderBuffer>();
  FillBuffer(*imageBuffer, scanPath);  // both fit: the folder was checked before the scan
  FillBuffer(*iniBuffer, iniPath);
  resultBuffer->fill(u'\0');
  code = reader(imageBuffer->data(), iniBuffer->data(), resultBuffer->data(), kReaderResultCount);
  resultBuffer->back() = u'\0';  // a reader that overruns its count still ends here
  resultPath = platform::ToUtf8(platform::WideView(resultBuffer->data()));
  return true;
}

JobOutcome ScanJobRunner::Run(ScanJob job, const std::string& recordKey) {
  memoLines_.clear();
  if (!IsSafeRecordKey(recordKey)) return Stop(platform::ToUtf8(kInvalidRecordKeyText) + "\n" + Quoted(recordKey));
  const std::string lockPath = folder_ + std::string(kJobLockFile);
  platform::FileLock lock(lockPath, lockWait_);
  if (lock.outcome() == platform::FileLock::Outcome::TimedOut) {
    ShowBox(std::string(kBusyText) + "\n" + std::string(kBusyAdvice), platform::BoxIcon::Warning);
    return JobOutcome::Busy;
  }
  if (lock.outcome() == platform::FileLock::Outcome::Failed)
    return Stop(std::string(kLockFailedText) + ":\n" + Quoted(lockPath) + " (" + ReasonInWords(errno) + ")");
  return RunLocked(job, recordKey);
}

JobOutcome ScanJobRunner::RunLocked(ScanJob job, const std::string& recordKey) {
  // Nothing of an earlier job may be handed over or read as this one's.
  const std::string handOffPath = folder_ + std::string(kHandOffFile);
  const std::string scanPath = folder_ + std::string(IsFrontJob(job) ? kFrontScanFile : kBackScanFile);
  for (const std::string& old : {handOffPath, scanPath}) {
    if (!platform::DeleteFileIfExists(old))
      return Stop(std::string(kOldFileText) + ":\n" + Quoted(old) + " (" + ReasonInWords(errno) + ")");
  }
  // Refused before the scan: the reader would cut the result path it hands back.
  if (!FolderFitsTheReader())
    return Stop(std::string(kFolderTooLongText) + ":\n" + Quoted(folder_) + "\n" + std::string(kFolderTooLongAdvice));

  std::unique_ptr<ScanSource> source = openSource_();
  const ScanStepResult scanned = RunScanStep(*source, scanPath, picture_);
  source.reset();  // the scanner is not held while the reader works
  if (scanned.outcome == ScanStepOutcome::Cancelled) return JobOutcome::Cancelled;
  if (scanned.outcome == ScanStepOutcome::Failed) return Stop(scanned.error);

  std::string resultPath;
  int32_t readerCode = 0;
  if (!CallReader(job, scanPath, resultPath, readerCode)) return JobOutcome::Stopped;
  // Without an engine nothing can be read; the reader names no result then.
  const bool noEngine = readerCode == kReaderNoMachineRoot || readerCode == kReaderEngineNotSetUp;
  if (resultPath.empty() && !noEngine) return Stop(std::string(kNoResultText) + "\n" + std::string(kRescanAdvice));

  ImportResult imported;
  if (!noEngine) imported = ImportResultAndWriteHandOff(job, resultPath, handOffPath);
  memoLines_ = std::move(imported.lines);
  if (noEngine || imported.nothingRead) {
    ShowBox(std::string(kNothingReadText) + "\n" + std::string(kNothingReadAdvice), platform::BoxIcon::Warning);
    return JobOutcome::NothingRead;
  }
  if (!imported.ok) return Stop(imported.error);

  const std::string jpegPath = folder_ + std::string(kImagesFolder) + "/" + recordKey + ".jpg";
  errno = 0;
  if (!SavePictureAsJpeg(picture_.get(), jpegPath, kJpegCopyQuality, nullptr)) {
    const int reason = errno;
    // A job that reports a failure leaves no hand-off to be taken as done.
    platform::DeleteFileIfExists(handOffPath);
    errno = reason;
    return Stop(std::string(kJpegFailedText) + ":\n" + Quoted(jpegPath) + " (" + ReasonInWords(errno) + ")");
  }
  return JobOutcome::Done;
}

}  // namespace launcher
