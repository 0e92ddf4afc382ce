// The chip identity card's page text to the fields of either side, the
// values by their shape and order, and the zone put into the back's list,
// on any UTF-16 text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "readers/chipcard/chip_page_fields.h"
#include "readers/chipcard/chip_values_by_order.h"
#include "readers/chipcard/chip_zone_fields.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/chip_card_values.h"
#include "readers/shared/machine_readable_zone.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr ValueKind kChipKinds[] = {ValueKind::kName,     ValueKind::kPlace,         ValueKind::kDate,
                                    ValueKind::kSex,      ValueKind::kIdentityNumber, ValueKind::kDocumentNumber,
                                    ValueKind::kNationality, ValueKind::kZoneLine};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::WideTextFromBytes(data, size);

  FieldList front = ChipPageFields(text, CardSide::kChipFront);
  fuzz::Require(front.size() == kChipFrontFieldCount, "one value per front field");
  FillChipFrontByOrder(text, front);
  fuzz::Require(front.size() == kChipFrontFieldCount, "filling by order keeps the front's list");

  FieldList back = ChipPageFields(text, CardSide::kChipBack);
  fuzz::Require(back.size() == kChipBackFieldCount, "one value per back field");
  for (std::size_t line = kChipBackZoneLine1; line <= kChipBackZoneStatus; ++line)
    fuzz::Require(back[line].empty(), "page text puts nothing into the zone's fields");
  FillChipBackByOrder(text, back);
  fuzz::Require(back.size() == kChipBackFieldCount, "filling by order keeps the back's list");

  const MachineReadableZone zone = ReadMachineReadableZone(text);
  PutZoneFields(zone, back);
  fuzz::Require(back[kChipBackZoneStatus] == (zone.valid ? kZoneValid : kZoneFailed), "the zone's status as checked");
  for (std::size_t line = kChipBackZoneLine1; line <= kChipBackZoneLine3; ++line)
    fuzz::Require(zone.valid || back[line].empty(), "a zone that failed its checks hands over no line");

  const std::size_t cut = fuzz::CountFromBytes(data, size, text.size());
  for (const ValueKind kind : kChipKinds) {
    const std::u16string value = ChipValueOfKind(std::u16string_view(text).substr(0, cut), kind);
    FitsChipValue(kind, value);
  }
  return 0;
}
