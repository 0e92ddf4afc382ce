#include "readers/shared/side_settings.h"

#include <cstdio>
#include <limits>

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace {

constexpr char16_t kSection[] = u"cfg";
constexpr int32_t kAny = std::numeric_limits<int32_t>::min();
constexpr int32_t kAll = std::numeric_limits<int32_t>::max();
constexpr int32_t kLevels = 255;  // grey and colour levels 0..255

constexpr SideSettingsKey kKeys[] = {
    {u"z", &SideSettings::debugImages, kAny, kAll},
    {u"i", &SideSettings::autoLevels, kAny, kAll},
    {u"a", &SideSettings::lighten, -100, 100},
    {u"b", &SideSettings::contrast, -100, 100},
    {u"c", &SideSettings::saturation, -100, 100},
    {u"h", &SideSettings::colourChange, kAny, kAll},
    // One channel minus the other two: -510..255.
    {u"h1", &SideSettings::colourChangeRed, -2 * kLevels, kLevels},
    {u"h2", &SideSettings::colourChangeGreen, -2 * kLevels, kLevels},
    {u"h3", &SideSettings::colourChangeBlue, -2 * kLevels, kLevels},
    {u"h4", &SideSettings::fringeChroma, 0, kLevels},
    {u"h5", &SideSettings::darkInkLevel, 0, kLevels},
    {u"d", &SideSettings::channel, 0, 3},
    {u"g", &SideSettings::glareAndStains, 0, 800},
    {u"n", &SideSettings::flattenBackground, kAny, kAll},
    {u"e", &SideSettings::threshold, 0, kLevels},
    {u"e2", &SideSettings::faintInkLevel, 0, kLevels},
    {u"e3", &SideSettings::highestThreshold, 0, kLevels},
    {u"v", &SideSettings::measuredInkShare, 0, 99},
    {u"w", &SideSettings::fadedInkShare, 0, 99},
    {u"o", &SideSettings::clearEdgeInk, kAny, kAll},
    {u"l", &SideSettings::clearLongLines, kAny, kAll},
    {u"s", &SideSettings::smallPrintPercent, 0, 99},
    {u"q", &SideSettings::sharpen, kAny, kAll},
    {u"f", &SideSettings::keepWorkingTiff, kAny, kAll},
    {u"OFN", &SideSettings::nameAfterNumber, kAny, kAll},
    {u"r", &SideSettings::secondReadingThreshold, 0, kLevels},
    {u"r2", &SideSettings::secondReadingKeepsFaintInk, kAny, kAll},
};

std::string Name(const SideSettingsKey& key) { return platform::ToUtf8(key.name); }

}  // namespace

std::span<const SideSettingsKey> SideSettingsKeys() { return kKeys; }

std::optional<int32_t> ParseSettingsNumber(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

SideSettings ReadSideSettings(const std::string& path, SettingsProblems& problems) {
  SideSettings settings;
  settings.present = !path.empty() && platform::IsReadableFile(path);
  if (!settings.present) return settings;
  for (const SideSettingsKey& key : kKeys) {
    const std::u16string text = platform::GetProfileString(path, kSection, key.name, u"");
    if (text.empty()) continue;  // missing or empty: the default
    if (const auto number = ParseSettingsNumber(text)) {
      settings.*key.value = *number;
    } else {
      problems.push_back(Name(key) + "=" + platform::ToUtf8(text) + ": not a whole number");
    }
  }
  return settings;
}

void ValidateSideSettings(const SideSettings& settings, SettingsProblems& problems) {
  for (const SideSettingsKey& key : kKeys) {
    const int32_t value = settings.*key.value;
    if (value >= key.lowest && value <= key.highest) continue;
    problems.push_back(Name(key) + "=" + std::to_string(value) + ": outside " + std::to_string(key.lowest) + ".." +
                       std::to_string(key.highest));
  }
}

std::optional<SideSettings> LoadSideSettings(const std::string& path) {
  SettingsProblems problems;
  const SideSettings settings = ReadSideSettings(path, problems);
  ValidateSideSettings(settings, problems);
  if (problems.empty()) return settings;
  for (const std::string& problem : problems)
    std::fprintf(stderr, "%s: section cfg: %s\n", path.c_str(), problem.c_str());
  return std::nullopt;
}
