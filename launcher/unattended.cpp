#include "launcher/unattended.h"

#include <cstdlib>
#include <string_view>

namespace launcher {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool HasDisplay() {
  const char* platformName = std::getenv("QT_QPA_PLATFORM");
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ||
         (platformName && std::string_view(platformName) == "offscreen");
}

platform::BoxAnswer UnattendedMessageBox(const platform::MessageBoxRequest& request) {
  platform::StandardErrorMessageBox(request);
  switch (request.buttons) {
    case platform::BoxButtons::OkCancel: return platform::BoxAnswer::Cancel;
    case platform::BoxButtons::YesNo: return platform::BoxAnswer::No;
    case platform::BoxButtons::Ok: return platform::BoxAnswer::Ok;
  }
  return platform::BoxAnswer::Ok;
}

}  // namespace launcher
