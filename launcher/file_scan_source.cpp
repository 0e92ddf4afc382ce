#include "launcher/file_scan_source.h"

#include <leptonica/allheaders.h>

#include <cstdint>

#include "outside/krv_image.h"
#include "platform/files.h"

namespace launcher {

FileScanSource::FileScanSource(std::string imagePath) : imagePath_(std::move(imagePath)) {}

AcquireResult FileScanSource::AcquireOnePage() {
  AcquireResult result;
  if (!platform::IsReadableFile(imagePath_)) {
    result.kind = AcquireResult::Kind::FeederEmpty;
    return result;
  }
  // The header first: a small file may unpack into more pixels than the
  // readers take, and than memory holds.
  l_int32 width = 0, height = 0;
  const bool headerRead = pixReadHeader(imagePath_.c_str(), nullptr, &width, &height, nullptr, nullptr, nullptr) == 0;
  if (headerRead && static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > CkrvImage::kMaxPixels) {
    result.kind = AcquireResult::Kind::Failed;
    result.error = "Görüntü dosyası bir kart taraması için çok büyük (" + std::to_string(width) + " x " +
                   std::to_string(height) + " piksel):\n\"" + imagePath_ + "\"\nKartı 300 dpi ile taratınız.";
    return result;
  }
  if (!headerRead || !(result.page = PixPtr(pixRead(imagePath_.c_str())))) {
    result.kind = AcquireResult::Kind::Failed;
    result.error = "Görüntü dosyası okunamadı:\n\"" + imagePath_ + "\"\nDosya bir resim değil ya da bozuk.";
    return result;
  }
  if (pixGetXRes(result.page.get()) <= 0 || pixGetYRes(result.page.get()) <= 0)
    pixSetResolution(result.page.get(), kAssumedScanDpi, kAssumedScanDpi);
  result.kind = AcquireResult::Kind::Page;
  return result;
}

}  // namespace launcher
