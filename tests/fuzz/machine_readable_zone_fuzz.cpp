// The TD1 zone parser and mender, the settling of several readings and the
// comparison of printed values with the zone, on any text: the bytes as
// Latin-1 text (the seeds are zones as plain text) and as UTF-16.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "readers/shared/identity_number.h"
#include "readers/shared/machine_readable_zone.h"
#include "readers/shared/machine_readable_zone_cross_check.h"
#include "readers/shared/machine_readable_zone_votes.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

bool IsZoneCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'<'; }

// What a valid zone promises: three lines of thirty zone characters whose
// check digits hold, and an identity number in the optional data.
void RequireValidZoneKeepsItsPromises(const MachineReadableZone& zone) {
  fuzz::Require(zone.wellFormed, "a valid zone is well formed");
  fuzz::Require(zone.problem.empty(), "a valid zone names no problem");
  for (const std::u16string& line : zone.lines) {
    fuzz::Require(line.size() == 30, "valid zone lines are thirty long");
    fuzz::Require(std::all_of(line.begin(), line.end(), IsZoneCharacter), "valid zone lines hold zone characters");
  }
  const std::u16string_view one = zone.lines[0], two = zone.lines[1];
  fuzz::Require(ZoneCheckDigit(one.substr(5, 9)) == one[14], "document number check holds");
  fuzz::Require(ZoneCheckDigit(two.substr(0, 6)) == two[6], "birth date check holds");
  fuzz::Require(ZoneCheckDigit(two.substr(8, 6)) == two[14], "expiry date check holds");
  const std::u16string composite = std::u16string(one.substr(5, 25)) + std::u16string(two.substr(0, 7)) +
                                   std::u16string(two.substr(8, 7)) + std::u16string(two.substr(18, 11));
  fuzz::Require(ZoneCheckDigit(composite) == two[29], "composite check holds");
  fuzz::Require(IsValidIdentityNumber(zone.identityNumber), "identity number valid");
}

void ReadZone(std::u16string_view text) {
  const MachineReadableZone zone = ReadMachineReadableZone(text);
  fuzz::Require(!zone.valid || zone.wellFormed, "valid only when well formed");
  fuzz::Require(zone.valid || !zone.problem.empty(), "a zone that is not valid says why");
  if (zone.valid) RequireValidZoneKeepsItsPromises(zone);
  if (zone.wellFormed) {
    // the mended lines read again are the same zone
    const MachineReadableZone again =
        ReadMachineReadableZone(zone.lines[0] + u"\n" + zone.lines[1] + u"\n" + zone.lines[2]);
    fuzz::Require(again.wellFormed && again.lines == zone.lines, "mending is settled after one pass");
    fuzz::Require(again.valid == zone.valid, "mended lines keep the verdict");
  }
  for (int field = 0; field <= static_cast<int>(ChipCardField::IssuedBy); ++field) {
    const ZoneAgreement agreement = CompareWithZone(static_cast<ChipCardField>(field), text, zone);
    fuzz::Require(zone.valid || agreement != ZoneAgreement::Agrees, "a zone not read confirms nothing");
  }

  // The text's lines as readings of a zone, settled by votes.
  ZoneLineVotes votes;
  ZoneLines reading;
  std::size_t line = 0;
  for (char16_t c : text) {
    if (c == u'\n') {
      if (++line == reading.size()) {
        votes.Add(reading);
        reading = {};
        line = 0;
      }
      continue;
    }
    reading[line] += c;
  }
  votes.Add(reading);
  const ZoneLines settled = votes.SettledLines();
  for (const std::u16string& settledLine : settled)
    fuzz::Require(settledLine.empty() || settledLine.size() == 30, "a settled line is thirty long");
  fuzz::Require(votes.AllSettled() == std::none_of(settled.begin(), settled.end(),
                                                   [](const std::u16string& l) { return l.empty(); }),
                "all settled when every line is");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadZone(std::u16string(data, data + size));
  ReadZone(fuzz::WideTextFromBytes(data, size));
  const std::u16string text(data, data + size);
  const char16_t digit = ZoneCheckDigit(text);
  fuzz::Require(digit == 0 || (digit >= u'0' && digit <= u'9'), "a check digit is a digit or nothing");
  for (std::size_t line = 0; line < 3; ++line)
    for (std::size_t cell = 0; cell < 30; ++cell)
      fuzz::Require(ZoneCellCharacters(line, cell) != nullptr, "every cell has its characters");
  return 0;
}
