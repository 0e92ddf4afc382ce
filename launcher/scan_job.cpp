#include "launcher/scan_job.h"

#include <array>

#include "launcher/jpeg_copy.h"
#include "launcher/launch_dispatch.h"
#include "launcher/launcher_texts.h"
#include "launcher/result_import.h"
#include "launcher/scan_step.h"
#include "platform/message_box.h"
#include "platform/text.h"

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

}  // namespace

ScanJobRunner::ScanJobRunner(std::string folder, ReaderEntries readers, ScanSourceFactory openSource)
    : folder_(std::move(folder)), readers_(readers), openSource_(std::move(openSource)) {}

bool ScanJobRunner::Stop(const std::string& error) {
  platform::ShowMessageBox(platform::FromUtf8(error), std::u16string(kApplicationTitle), platform::BoxIcon::Error,
                           platform::BoxButtons::Ok);
  return false;
}

bool ScanJobRunner::CallReader(ScanJob job, const std::string& scanPath, std::string& resultPath) {
  const ReaderEntry reader = IsIdCardJob(job) ? readers_.citizenCard : readers_.driveCard;
  if (!reader) return Stop("The reader library for this document type is not installed.");
  const std::string iniPath = folder_ + std::string(IsIdCardJob(job) ? kIdCardIniFile : kLicenceIniFile);
  // Zero-filled, as the reader expects; freed when the call is over.
  auto imageBuffer = std::make_unique<ReaderBuffer>();
  auto iniBuffer = std::make_unique<ReaderBuffer>();
  auto resultBuffer = std::make_unique<ReaderBuffer>();
  if (!FillBuffer(*imageBuffer, scanPath) || !FillBuffer(*iniBuffer, iniPath))
    return Stop("The launcher's folder path is too long for the reader: \"" + folder_ + "\".");
  resultBuffer->fill(u'\0');
  reader(imageBuffer->data(), iniBuffer->data(), resultBuffer->data(), kReaderResultCount);  // code not used
  resultBuffer->back() = u'\0';  // a reader that overruns its count still ends here
  resultPath = platform::ToUtf8(platform::WideView(resultBuffer->data()));
  return true;
}

bool ScanJobRunner::Run(ScanJob job, const std::string& recordKey) {
  memoLines_.clear();
  if (!IsSafeRecordKey(recordKey)) return Stop("The record key cannot name a file in \"Images\": \"" + recordKey + "\".");
  const std::string scanPath = folder_ + std::string(IsFrontJob(job) ? kFrontScanFile : kBackScanFile);
  std::unique_ptr<ScanSource> source = openSource_();
  const ScanStepResult scanned = RunScanStep(*source, scanPath, picture_);
  source.reset();  // the scanner is not held while the reader works
  if (scanned.outcome == ScanStepOutcome::Failed) return Stop(scanned.error);

  std::string resultPath;
  if (!CallReader(job, scanPath, resultPath)) return false;

  ImportResult imported = ImportResultAndWriteHandOff(job, resultPath, folder_ + std::string(kHandOffFile));
  memoLines_ = std::move(imported.lines);
  if (!imported.ok) return Stop(imported.error);

  const std::string jpegPath = folder_ + std::string(kImagesFolder) + "/" + recordKey + ".jpg";
  std::string reason;
  if (!SavePictureAsJpeg(picture_.get(), jpegPath, kJpegCopyQuality, &reason))
    return Stop("Cannot create file \"" + jpegPath + "\". " + reason);
  return true;
}

}  // namespace launcher
