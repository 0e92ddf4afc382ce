#include "ocrbridge/host_settings.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/modules.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace ocrbridge {

namespace {

constexpr std::size_t kSettingUnits = 250;

// As the 32-bit run-time library's text-to-long: out-of-range values stop
// at the limits.
int32_t TextToLong(std::u16string_view text) {
  const std::string narrow = platform::ToUtf8(text);
  errno = 0;
  const long long value = std::strtoll(narrow.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::u16string HostDir() { return platform::FromUtf8(platform::HostExecutableDir()); }

char16_t* GetHostDir(char16_t* buffer) {
  if (!buffer) return buffer;
  const std::u16string folder = HostDir();
  if (folder.size() >= kPathUnits) {
    buffer[0] = u'\0';
    return buffer;
  }
  std::copy(folder.begin(), folder.end(), buffer);
  buffer[folder.size()] = u'\0';
  return buffer;
}

std::string SettingsFilePath() { return platform::HostExecutableDir() + "textmill.ini"; }

std::u16string GetSettingText(std::u16string_view section, std::u16string_view key, std::u16string_view fallback,
                              std::size_t maxUnits) {
  return platform::GetProfileString(SettingsFilePath(), section, key, fallback, maxUnits);
}

int32_t GetSettingInt(const char16_t* section, const char16_t* key) {
  if (!section || !key) return -1;
  return TextToLong(GetSettingText(platform::WideView(section), platform::WideView(key), u"0", kSettingUnits));
}

std::chrono::seconds EngineTimeLimit() {
  constexpr int32_t kLongest = 24 * 60 * 60;
  const int32_t seconds = GetSettingInt(u"cfg", u"EngineTimeLimit");
  if (seconds < 1 || seconds > kLongest) return kDefaultEngineTimeLimit;
  return std::chrono::seconds(seconds);
}

}  // namespace ocrbridge
