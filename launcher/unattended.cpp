#include "launcher/unattended.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace launcher {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Qt aborts the process when it cannot open the display it is given, so
// the display is tried first.
bool XDisplayAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool WaylandSocketExists() {
  const std::string name = std::getenv("WAYLAND_DISPLAY");
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  const std::string path = name.starts_with('/') ? name : std::string(runtimeDir ? runtimeDir : "") + "/" + name;
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

bool HasDisplay() {
  const char* platformName = std::getenv("QT_QPA_PLATFORM");
  if (platformName && std::string_view(platformName) == "offscreen") return true;
  return (IsSet("WAYLAND_DISPLAY") && WaylandSocketExists()) || (IsSet("DISPLAY") && XDisplayAnswers());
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
