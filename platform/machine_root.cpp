#include "platform/machine_root.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr const char* kInstalledRoot = "/var/lib/scandesk";
}

std::string MachineRoot() {
  const char* fromEnvironment = std::getenv("SCANDESK_ROOT");
  std::string root = (fromEnvironment && *fromEnvironment) ? fromEnvironment : kInstalledRoot;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

std::string WindowsFolder() { return MachineRoot() + "/windows"; }

}  // namespace platform
