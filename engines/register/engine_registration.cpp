#include "engines/register/engine_registration.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/machine_root.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace engine_registration {

namespace {

constexpr char16_t kSprintKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Sprint.exe";

}  // namespace

bool RegisterEngines(const std::string& engineFolder, std::string* error) {
  std::string folder = engineFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || folder.front() != '/') {
    *error = "the engine folder must be an absolute path: " + engineFolder;
    return false;
  }
  // The one place that makes the machine root.
  std::error_code made;
  std::filesystem::create_directories(platform::MachineRoot(), made);
  const std::optional<platform::RegistryKey> key = platform::RegistryKey::Create(kSprintKey);
  if (!key || !key->Set(u"Path", platform::MakeStringValue(platform::FromUtf8(folder)))) {
    *error = "the registry store under " + platform::MachineRoot() + " refused the App Paths value";
    return false;
  }
  const std::string windows = platform::WindowsFolder();
  std::error_code ignored;
  std::filesystem::create_directories(windows, ignored);
  if (!platform::WriteFileAlways(windows + "/readiris.ini", "[Readiris]\r\ncurrent-version-path=" + folder + "\r\n")) {
    *error = "cannot write " + windows + "/readiris.ini";
    return false;
  }
  return true;
}

bool UnregisterEngines(std::string* error) {
  if (const auto key = platform::RegistryKey::Open(kSprintKey, false)) {
    std::error_code failed;
    std::filesystem::remove_all(key->folder(), failed);
    if (failed) {
      *error = "cannot remove " + key->folder() + ": " + failed.message();
      return false;
    }
  }
  const std::string ini = platform::WindowsFolder() + "/readiris.ini";
  if (!platform::DeleteFileIfExists(ini)) {
    *error = "cannot remove " + ini;
    return false;
  }
  return true;
}

}  // namespace engine_registration
