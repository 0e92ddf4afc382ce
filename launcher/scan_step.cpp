#include "launcher/scan_step.h"

#include <cerrno>

#include "launcher/clerk_words.h"
#include "launcher/launcher_texts.h"
#include "platform/message_box.h"

namespace launcher {
namespace {

bool ClerkLoadsTheFeeder() {
  return platform::ShowMessageBox(std::u16string(kFeederEmptyText), std::u16string(kApplicationTitle),
                                  platform::BoxIcon::Warning,
                                  platform::BoxButtons::OkCancel) == platform::BoxAnswer::Ok;
}

}  // namespace

ScanStepResult RunScanStep(ScanSource& source, const std::string& bmpPath, PixPtr& picture) {
  picture = MakeBlankPicture();
  source.SendParameters();
  AcquireResult acquired = source.AcquireOnePage();
  while (acquired.kind == AcquireResult::Kind::FeederEmpty) {
    if (!ClerkLoadsTheFeeder()) return {ScanStepOutcome::Cancelled, {}};
    source.SendParameters();
    acquired = source.AcquireOnePage();
  }
  if (acquired.kind == AcquireResult::Kind::Failed) return {ScanStepOutcome::Failed, acquired.error};
  picture = CropNearBlackBorders(acquired.page.get());
  if (!SavePictureAsBmp(picture.get(), bmpPath))
    return {ScanStepOutcome::Failed,
            std::string(kScanSaveFailedText) + ":\n\"" + bmpPath + "\" (" + ReasonInWords(errno) + ")"};
  return {ScanStepOutcome::Saved, {}};
}

}  // namespace launcher
