#pragma once
// The launcher's own settings: "scandesk.ini" beside the program, section
// "cfg", and the environment, which wins over the file.
//   Device=NAME   SANE device to scan with, as `scanimage -L` lists it
//                 (environment: SCANDESK_DEVICE); empty: the device found by
//                 the scanner's name, else SANE's default device
//   Wait=SECONDS  how long a job waits for another one to finish
#include <chrono>
#include <string>

namespace launcher {

inline constexpr const char* kSettingsFile = "scandesk.ini";
inline constexpr const char* kDeviceVariable = "SCANDESK_DEVICE";
// Long enough for a clerk to finish a card side, dialog and all.
inline constexpr int kDefaultWaitSeconds = 120;

struct LauncherSettings {
  std::string device;  // UTF-8; empty: choose by name
  std::chrono::seconds wait{kDefaultWaitSeconds};
};

// folder: the launcher's folder, ending in '/'. A negative Wait counts as 0.
LauncherSettings ReadLauncherSettings(const std::string& folder);

}  // namespace launcher
