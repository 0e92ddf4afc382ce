#pragma once
// The chip identity card's printed fields held against its machine-readable
// zone in cardread. The zone is on the back: a back's own fields are held
// against its zone, a front's against the zone of the same card's back read
// earlier in the run, the same card being the file whose stem differs only
// in its last letter ("cardF.png", "cardB.png"; a folder lists backs before
// fronts). Other kinds of card have no zone and are left alone.
#include <map>
#include <string>

#include "readers/cardread/card_report.h"

/// The zone that a back's result fields hand over: parsed from its three
/// lines when the reader found every check to hold, nothing otherwise.
std::optional<MachineReadableZone> ZoneOfBackFields(const std::vector<CardField>& fields);

/// Keeps the zones of the backs read so far and marks every field of a
/// chip card with its agreement.
class ZoneBook {
 public:
  /// A back's zone is noted under its card, then the report's fields (and
  /// `report.zone`) are marked; a front's fields are marked against the
  /// noted zone of its card, ZoneNotRead without one. Reports of other
  /// kinds stay as they are.
  void Mark(CardReport& report);

 private:
  std::map<std::string, std::optional<MachineReadableZone>> zones_;  // by card: the stem less its side letter
};
