#include "readers/shared/machine_readable_zone_votes.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "readers/shared/machine_readable_zone.h"

namespace {

constexpr std::size_t kLineLength = 30;

// The line's own checks, with fillers standing in for the other lines.
bool OwnChecksHold(std::size_t line, const std::u16string& text) {
  if (text.size() != kLineLength) return false;
  ZoneLines lines;
  lines.fill(std::u16string(kLineLength, u'<'));
  lines[line] = text;
  const MachineReadableZone zone = ReadMachineReadableZone(lines[0] + u"\n" + lines[1] + u"\n" + lines[2]);
  if (line == 0) return zone.checks.documentNumber && zone.checks.identityNumber;
  if (line == 1) return zone.checks.birthDate && zone.checks.expiryDate;
  return true;
}

// True when the two lines differ only by check twins (AreCheckTwins): S and 8,
// G and 6, K and "<", look-alikes that weigh the same in every check digit, so
// that no check tells which reading is right.
bool DiffersOnlyByCheckTwins(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (!AreCheckTwins(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace

void ZoneLineVotes::Add(const ZoneLines& reading, bool broughtUp) { readings_.push_back({reading, broughtUp}); }

ZoneLines ZoneLineVotes::SettledLines() const {
  ZoneLines settled;
  for (std::size_t line = 0; line < settled.size(); ++line) {
    std::map<std::u16string, int> votes, asScanned;
    for (const Reading& reading : readings_) {
      if (!OwnChecksHold(line, reading.lines[line])) continue;
      ++votes[reading.lines[line]];
      if (!reading.broughtUp) ++asScanned[reading.lines[line]];
    }
    const auto most = std::max_element(votes.begin(), votes.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == votes.end() || most->second < 2) continue;
    // readings of an image brought up share its distortions
    if (most->second < 3 && asScanned[most->first] == 0) continue;
    const bool challenged = std::any_of(votes.begin(), votes.end(), [&](const auto& other) {
      return other.first != most->first &&
             (other.second >= most->second || DiffersOnlyByCheckTwins(other.first, most->first));
    });
    if (!challenged) settled[line] = most->first;
  }
  return settled;
}

bool ZoneLineVotes::AllSettled() const {
  const ZoneLines settled = SettledLines();
  return std::none_of(settled.begin(), settled.end(), [](const std::u16string& line) { return line.empty(); });
}
