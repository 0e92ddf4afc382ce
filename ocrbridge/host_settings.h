#pragma once
// The bridge's settings: "textmill.ini" in the folder of the host process's
// executable (the program that loaded the library, not the library's own
// folder), section "cfg".
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ocrbridge {

// Units in the bridge's path buffers, terminator included.
constexpr std::size_t kPathUnits = 260;

// The host executable's folder, ending in '/'.
std::u16string HostDir();

// Fills `buffer` (kPathUnits units) with HostDir() and returns it. A folder
// that does not fit is not cut: the buffer is left empty instead.
char16_t* GetHostDir(char16_t* buffer);

// The UTF-8 path of "textmill.ini" in HostDir().
std::string SettingsFilePath();

// The key as an integer, read as text (default "0") and converted like the
// run-time library's text-to-long: leading blanks and a sign allowed,
// conversion stops at the first non-digit, text without digits gives 0.
// Returns -1 when either argument is null.
int32_t GetSettingInt(const char16_t* section, const char16_t* key);

// The key as text, cut to maxUnits - 1 units; `fallback` when missing.
std::u16string GetSettingText(std::u16string_view section, std::u16string_view key, std::u16string_view fallback,
                              std::size_t maxUnits);

// How long an engine may work on one recognition (the command-line engine
// as a whole, the DDE engine per command) before it is killed: key
// "EngineTimeLimit" in seconds, 60 when missing, below 1 or above a day.
std::chrono::seconds EngineTimeLimit();
inline constexpr std::chrono::seconds kDefaultEngineTimeLimit{60};

}  // namespace ocrbridge
