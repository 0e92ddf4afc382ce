// The zone in the back's result: handed over only when every check holds.
#include "readers/chipcard/chip_zone_fields.h"

#include <gtest/gtest.h>

#include "readers/shared/card_sides.h"
#include "readers/shared/chip_card_values.h"

namespace {

constexpr char16_t kValidZone[] =
    u"I<TURP42N77353740089535048<<<<\n9412022M3508127TUR<<<<<<<<<<<0\nTAS<<ERTUGRUL<ISMAIL<<<<<<<<<<\n";
// The same zone with the birth date's check digit wrong.
constexpr char16_t kFailingZone[] =
    u"I<TURP42N77353740089535048<<<<\n9412023M3508127TUR<<<<<<<<<<<0\nTAS<<ERTUGRUL<ISMAIL<<<<<<<<<<\n";

TEST(PutZoneFields, AValidZoneIsHandedOverWithItsStatus) {
  FieldList fields(kChipBackFieldCount, u"x");
  PutZoneFields(ReadMachineReadableZone(kValidZone), fields);
  EXPECT_EQ(fields[kChipBackMother], u"x") << "the printed fields stay";
  EXPECT_EQ(fields[kChipBackZoneLine1], u"I<TURP42N77353740089535048<<<<");
  EXPECT_EQ(fields[kChipBackZoneLine3], u"TAS<<ERTUGRUL<ISMAIL<<<<<<<<<<");
  EXPECT_EQ(fields[kChipBackZoneStatus], kZoneValid);
}

TEST(PutZoneFields, AZoneThatFailsItsChecksOrIsMissingIsNeverHandedOver) {
  for (const MachineReadableZone& zone : {ReadMachineReadableZone(kFailingZone), MachineReadableZone{}}) {
    FieldList fields(kChipBackFieldCount, u"x");
    PutZoneFields(zone, fields);
    EXPECT_EQ(fields[kChipBackZoneLine1], u"");
    EXPECT_EQ(fields[kChipBackZoneLine2], u"");
    EXPECT_EQ(fields[kChipBackZoneLine3], u"");
    EXPECT_EQ(fields[kChipBackZoneStatus], kZoneFailed);
  }
}

}  // namespace
