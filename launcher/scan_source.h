#pragma once
// Where scans come from: the card scanner over SANE, or an image file on
// machines without a scanner.
#include <memory>
#include <string>

#include "launcher/picture.h"

namespace launcher {

struct AcquireResult {
  enum class Kind { Page, FeederEmpty, Failed };
  Kind kind = Kind::Failed;
  PixPtr page;        // the page, resolution set, when kind is Page
  std::string error;  // what failed, when kind is Failed
};

class ScanSource {
 public:
  virtual ~ScanSource() = default;
  // Sends the scan settings to the source (again); the feeder as source.
  virtual void SendParameters() = 0;
  // Takes one page from the feeder, or tells that the feeder is empty.
  virtual AcquireResult AcquireOnePage() = 0;
};

// The image file named by SCANDESK_SCAN_FILE when it is set and not empty,
// otherwise the scanner: the SANE device named by device, or when it is
// empty the one found by the scanner's name.
std::unique_ptr<ScanSource> OpenConfiguredScanSource(const std::string& device);

}  // namespace launcher
