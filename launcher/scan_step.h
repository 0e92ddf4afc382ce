#pragma once
// The scan step of a job: blank the picture, wait for a card in the feeder,
// take one page, cut the black scanner border away and save it as BMP.
#include <string>

#include "launcher/picture.h"
#include "launcher/scan_source.h"

namespace launcher {

enum class ScanStepOutcome {
  Saved,      // picture holds the cropped page, saved at bmpPath
  Cancelled,  // the clerk cancelled the empty-feeder warning: picture blank, no file written
  Failed,     // the source failed: picture blank, no file written, error says why
};

struct ScanStepResult {
  ScanStepOutcome outcome = ScanStepOutcome::Failed;
  std::string error;
};

// While the feeder is empty, the warning "Tarayıcı besleme ünitesi boş!" /
// "Lütfen belgeyi yerleştiriniz." (warning icon, OK and Cancel) asks for the
// card; OK sends the parameters again and checks again.
ScanStepResult RunScanStep(ScanSource& source, const std::string& bmpPath, PixPtr& picture);

}  // namespace launcher
