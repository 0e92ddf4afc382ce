// The chip identity card's printed fields against its zone.
#include "readers/shared/machine_readable_zone_cross_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Field = ChipCardField;
using Z = ZoneAgreement;

// Document number A12B34567, identity number 12345678950, born 15.01.1990,
// female, valid until 20.06.2031 (the zone of machine_readable_zone_test).
const std::u16string kLines12 = u"I<TURA12B34567512345678950<<<<\n9001158F3106202TUR<<<<<<<<<<<4\n";

MachineReadableZone Zone(const std::u16string& names) { return ReadMachineReadableZone(kLines12 + names); }

TEST(ZoneCrossCheckTest, PrintedFieldsAgainstTheZone) {
  const MachineReadableZone zone = Zone(u"YILMAZ<<AYSE<NUR<<<<<<<<<<<<<<");
  ASSERT_TRUE(zone.valid) << zone.problem;
  struct Case {
    Field field;
    std::u16string printed;
    Z expected;
  } cases[] = {
      {Field::IdentityNumber, u"12345678950", Z::Agrees},
      {Field::IdentityNumber, u"12345678951", Z::Disagrees},
      {Field::Surname, u"YILMAZ", Z::Agrees},
      {Field::Surname, u"YILDIZ", Z::Disagrees},
      {Field::Surname, u"", Z::Disagrees},
      {Field::GivenNames, u"AYŞE NUR", Z::Agrees},
      {Field::GivenNames, u"AYŞE", Z::Disagrees},
      {Field::GivenNames, u"AYŞENUR", Z::Disagrees},
      {Field::BirthDate, u"15.01.1990", Z::Agrees},
      {Field::BirthDate, u"15.01.1991", Z::Disagrees},
      {Field::BirthDate, u"15 O1 199", Z::Disagrees},
      {Field::ExpiryDate, u"20.06.2031", Z::Agrees},
      {Field::Sex, u"K/F", Z::Agrees},
      {Field::Sex, u"K", Z::Agrees},
      {Field::Sex, u"E/M", Z::Disagrees},
      {Field::DocumentNumber, u"A12B34567", Z::Agrees},
      {Field::DocumentNumber, u"A12834567", Z::Disagrees},
      {Field::Nationality, u"T.C./TUR", Z::Agrees},
      {Field::Nationality, u"T.C.", Z::Disagrees},
      {Field::MotherName, u"FATMA", Z::NotInZone},
      {Field::FatherName, u"ALİ", Z::NotInZone},
      {Field::IssuedBy, u"KADIKÖY", Z::NotInZone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareWithZone(c.field, c.printed, zone), c.expected)
        << static_cast<int>(c.field) << " " << std::string(c.printed.begin(), c.printed.end());
}

TEST(ZoneCrossCheckTest, NamesInTheZonesSpellingsAndCutAtTheLinesEnd) {
  struct Case {
    std::u16string names;
    Field field;
    std::u16string printed;
    Z expected;
  } cases[] = {
      {u"OZTURK<<GUL<<<<<<<<<<<<<<<<<<<", Field::Surname, u"ÖZTÜRK", Z::Agrees},
      {u"OEZTUERK<<GUL<<<<<<<<<<<<<<<<<", Field::Surname, u"ÖZTÜRK", Z::Agrees},
      {u"OZTURK<<GUL<<<<<<<<<<<<<<<<<<<", Field::GivenNames, u"GÜL", Z::Agrees},
      // the line is full: the last given name was cut
      {u"KARAOSMANOGLU<<MUHAMMED<ALI<BE", Field::GivenNames, u"MUHAMMED ALİ BEKİR", Z::Agrees},
      {u"KARAOSMANOGLU<<MUHAMMED<ALI<BE", Field::GivenNames, u"MUHAMMED ALİ", Z::Disagrees},
      // a filler left at the end: nothing was cut
      {u"KARAOSMANOGLU<<MUHAMMED<ALI<B<", Field::GivenNames, u"MUHAMMED ALİ BEKİR", Z::Disagrees},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareWithZone(c.field, c.printed, Zone(c.names)), c.expected)
        << std::string(c.names.begin(), c.names.end());
  }
}

TEST(ZoneCrossCheckTest, ZoneThatFailedItsChecksConfirmsNothing) {
  const MachineReadableZone failed = ReadMachineReadableZone(
      u"I<TURA12B34567612345678950<<<<\n9001158F3106202TUR<<<<<<<<<<<4\nYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<");
  ASSERT_FALSE(failed.valid);
  EXPECT_EQ(CompareWithZone(Field::IdentityNumber, u"12345678950", failed), Z::ZoneNotRead);
  EXPECT_EQ(CompareWithZone(Field::Surname, u"YILMAZ", failed), Z::ZoneNotRead);
  EXPECT_EQ(CompareWithZone(Field::MotherName, u"FATMA", failed), Z::NotInZone);
}

}  // namespace
