#include "tests/support/scoped_machine_root.h"

#include <cstdlib>
#include <filesystem>

namespace test_support {

namespace {

std::optional<std::string> CurrentRoot() {
  const char* value = std::getenv("SCANDESK_ROOT");
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

ScopedMachineRoot::ScopedMachineRoot() : previous_(CurrentRoot()) {
  ::setenv("SCANDESK_ROOT", folder_.path().c_str(), 1);
}

ScopedMachineRoot::~ScopedMachineRoot() {
  if (previous_) {
    ::setenv("SCANDESK_ROOT", previous_->c_str(), 1);
  } else {
    ::unsetenv("SCANDESK_ROOT");
  }
}

std::string ScopedMachineRoot::WindowsFolder() const {
  const std::string folder = folder_.Join("windows");
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace test_support
