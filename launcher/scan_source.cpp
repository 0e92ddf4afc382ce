#include "launcher/scan_source.h"

#include <cstdlib>

#include "launcher/file_scan_source.h"
#include "launcher/launcher_texts.h"
#include "launcher/sane_scan_source.h"

namespace launcher {

std::unique_ptr<ScanSource> OpenConfiguredScanSource(const std::string& device) {
  const char* scanFile = std::getenv(kScanFileVariable);
  if (scanFile && *scanFile) return std::make_unique<FileScanSource>(scanFile);
  return std::make_unique<SaneScanSource>(kScannerName, device);
}

}  // namespace launcher
