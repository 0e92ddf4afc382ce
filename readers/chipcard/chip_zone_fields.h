#pragma once
// The machine-readable zone in the back's field list. A zone is handed over
// only when every check holds; otherwise its lines stay empty and its status
// says it failed, so that no unchecked line passes for a read one.
#include "readers/shared/field_list.h"
#include "readers/shared/machine_readable_zone.h"

/// Fills the back's zone fields (kChipBackZoneLine1 to kChipBackZoneStatus)
/// of `fields`, which must hold the back's whole list: the three lines and
/// kZoneValid for a valid zone, empty lines and kZoneFailed for any other
/// (a back always carries a zone: one not found failed too).
void PutZoneFields(const MachineReadableZone& zone, FieldList& fields);
