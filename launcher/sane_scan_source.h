#pragma once
// The card scanner over SANE: the device named in the settings, else the
// one whose vendor and model begin with the wanted name, else the default
// device; the document feeder as source;
// one page per acquisition. An empty feeder is SANE's "no documents".
#include <string>
#include <string_view>
#include <vector>

#include "launcher/scan_source.h"

namespace launcher {

struct ScannerInfo {
  std::string name;  // what sane_open takes
  std::string vendor;
  std::string model;
};

// The name of the first scanner whose vendor and model, joined by a blank,
// begin with wanted (without regard to case); empty for the default device.
std::string ChooseScannerName(const std::vector<ScannerInfo>& scanners, std::string_view wanted);

// Resolution asked of the scanner: the readers work on 300-dpi cards.
inline constexpr int kScanDpi = 300;

class SaneScanSource : public ScanSource {
 public:
  // Starts SANE and opens device, or when it is empty the device chosen by
  // wantedName; a failure shows on the first acquisition.
  explicit SaneScanSource(std::string_view wantedName, std::string_view device = {});
  ~SaneScanSource() override;
  SaneScanSource(const SaneScanSource&) = delete;
  SaneScanSource& operator=(const SaneScanSource&) = delete;

  // Feeder as source, colour, kScanDpi, where the device offers them.
  void SendParameters() override;
  AcquireResult AcquireOnePage() override;

 private:
  void* handle_ = nullptr;  // SANE_Handle
  bool started_ = false;
  std::string openError_;
};

}  // namespace launcher
