#include "launcher/file_scan_source.h"

#include <leptonica/allheaders.h>

#include "platform/files.h"

namespace launcher {

FileScanSource::FileScanSource(std::string imagePath) : imagePath_(std::move(imagePath)) {}

AcquireResult FileScanSource::AcquireOnePage() {
  AcquireResult result;
  if (!platform::IsReadableFile(imagePath_)) {
    result.kind = AcquireResult::Kind::FeederEmpty;
    return result;
  }
  result.page.reset(pixRead(imagePath_.c_str()));
  if (!result.page) {
    result.kind = AcquireResult::Kind::Failed;
    result.error = "Cannot read the image file \"" + imagePath_ + "\".";
    return result;
  }
  if (pixGetXRes(result.page.get()) <= 0 || pixGetYRes(result.page.get()) <= 0)
    pixSetResolution(result.page.get(), kAssumedScanDpi, kAssumedScanDpi);
  result.kind = AcquireResult::Kind::Page;
  return result;
}

}  // namespace launcher
