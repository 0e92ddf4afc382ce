#pragma once
// Points SCANDESK_ROOT at a fresh empty folder for the object's life, so a
// test sees its own registry store and Windows folder; the previous value
// comes back and the folder goes when the object is destroyed.
#include <optional>
#include <string>

#include "tests/support/scoped_temp_folder.h"

namespace test_support {

class ScopedMachineRoot {
 public:
  ScopedMachineRoot();
  ~ScopedMachineRoot();
  ScopedMachineRoot(const ScopedMachineRoot&) = delete;
  ScopedMachineRoot& operator=(const ScopedMachineRoot&) = delete;

  const std::string& path() const { return folder_.path(); }
  // The Windows-folder stand-in inside the root, created on first use.
  std::string WindowsFolder() const;

 private:
  std::optional<std::string> previous_;
  ScopedTempFolder folder_;
};

}  // namespace test_support
