#include "readers/shared/machine_readable_zone_votes.h"

#include <algorithm>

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

}  // namespace

void ZoneLineVotes::Add(const ZoneLines& reading) { readings_.push_back(reading); }

ZoneLines ZoneLineVotes::SettledLines() const {
  ZoneLines settled;
  for (std::size_t line = 0; line < settled.size(); ++line) {
    for (std::size_t a = 0; a < readings_.size() && settled[line].empty(); ++a) {
      const std::u16string& candidate = readings_[a][line];
      if (!OwnChecksHold(line, candidate)) continue;
      for (std::size_t b = 0; b < readings_.size(); ++b) {
        if (b != a && readings_[b][line] == candidate) {
          settled[line] = candidate;
          break;
        }
      }
    }
  }
  return settled;
}

bool ZoneLineVotes::AllSettled() const {
  const ZoneLines settled = SettledLines();
  return std::none_of(settled.begin(), settled.end(), [](const std::u16string& line) { return line.empty(); });
}
