#include "platform/machine_root.h"

#include <sys/stat.h>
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

bool MachineRootExists() {
  struct stat info;
  return ::stat(MachineRoot().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WindowsFolder() { return MachineRoot() + "/windows"; }

}  // namespace platform
