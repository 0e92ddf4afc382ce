#include "launcher/launcher_settings.h"

#include <algorithm>
#include <cstdlib>

#include "platform/profile.h"
#include "platform/text.h"

namespace launcher {

LauncherSettings ReadLauncherSettings(const std::string& folder) {
  const std::string iniPath = folder + kSettingsFile;
  LauncherSettings settings;
  settings.device = platform::ToUtf8(platform::GetProfileString(iniPath, u"cfg", u"Device", u""));
  const char* device = std::getenv(kDeviceVariable);
  if (device && *device) settings.device = device;
  settings.wait =
      std::chrono::seconds(std::max(0, platform::GetProfileInt(iniPath, u"cfg", u"Wait", kDefaultWaitSeconds)));
  return settings;
}

}  // namespace launcher
