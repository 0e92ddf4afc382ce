#pragma once
// A scan read from an image file, standing in for the scanner. The file
// plays the card in the feeder: while it is missing the feeder is empty.
#include <string>

#include "launcher/scan_source.h"

namespace launcher {

// Resolution given to an image file that carries none: the card scanner's.
inline constexpr int kAssumedScanDpi = 300;

class FileScanSource : public ScanSource {
 public:
  explicit FileScanSource(std::string imagePath);
  void SendParameters() override {}
  // Any image format Leptonica reads; a file that exists but does not read
  // as an image fails.
  AcquireResult AcquireOnePage() override;

 private:
  std::string imagePath_;
};

}  // namespace launcher
