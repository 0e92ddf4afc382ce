#include "readers/chipcard/chip_zone_fields.h"

#include "readers/shared/card_sides.h"
#include "readers/shared/chip_card_values.h"

void PutZoneFields(const MachineReadableZone& zone, FieldList& fields) {
  for (std::size_t line = 0; line < zone.lines.size(); ++line)
    fields[kChipBackZoneLine1 + line] = zone.valid ? zone.lines[line] : std::u16string();
  fields[kChipBackZoneStatus] = std::u16string(zone.valid ? kZoneValid : kZoneFailed);
}
