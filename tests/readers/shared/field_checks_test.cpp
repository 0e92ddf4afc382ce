// Values checked by what they are, and the looser shape a value of an
// unlisted kind must have to stand for its field.
#include "readers/shared/field_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text.h"

namespace {

struct CheckCase {
  ValueKind kind;
  std::u16string value;
  std::optional<bool> expected;
};

TEST(FieldCheckTest, PassesValuesOfTheirKindOnly) {
  const CheckCase cases[] = {
      {ValueKind::kIdentityNumber, u"10000000146", true},
      {ValueKind::kIdentityNumber, u"10000000147", false},  // check digit off by one
      {ValueKind::kIdentityNumber, u"", std::nullopt},      // nothing read: nothing to check
      {ValueKind::kDate, u"29.02.1944", true},
      {ValueKind::kDate, u"29.02.1943", false},  // no such day
      {ValueKind::kDate, u"09 02 1944", false},  // not as printed
      {ValueKind::kPlaceAndDate, u"TİREBOLU-09.02.1944", true},
      {ValueKind::kNumber, u"2093", true},
      {ValueKind::kNumber, u"2O93", false},
      {ValueKind::kPlace, u"DİYARBAKIR", true},
      {ValueKind::kPlace, u"BİSMİL", true},
      {ValueKind::kPlace, u"RİZE PAZAR", true},
      {ValueKind::kPlace, u"ÇORUM İSKİLİP ", true},  // as a licence back's result file ends it
      {ValueKind::kPlace, u"KIRŞEHİR-KAMAN", true},
      {ValueKind::kPlace, u"GİR/TİREBOLU", true},  // the province cut short
      {ValueKind::kPlace, u"RİZE/KAMAN", false},   // no district of that province
      {ValueKind::kPlace, u"A/KAMAN", false},      // too short to tell the province
      {ValueKind::kPlace, u"ATLANTİS", false},
      {ValueKind::kMaritalStatus, u"BEKAR", true},
      {ValueKind::kBloodGroup, u"0RH+", true},
      {ValueKind::kBloodGroup, u"ARH+", true},
      {ValueKind::kBloodGroup, u"XRH+", false},
      {ValueKind::kLicenceClass, u"B", true},
      {ValueKind::kNeighbourhood, u"FEVZİÇAKMAK", true},
      {ValueKind::kNeighbourhood, u"GÖKÇEDERE KÖYÜ", true},  // the village's closing word is no part of its name
      {ValueKind::kNeighbourhood, u"ATATÜRK MAH.", true},
      {ValueKind::kNeighbourhood, u"19 MAYIS", true},
      {ValueKind::kNeighbourhood, u"WE KOL HÜRRİYET", false},  // label print before the name
      {ValueKind::kNeighbourhood, u"1493", false},
      {ValueKind::kName, u"AYŞE", std::nullopt},  // no closed list of names
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(FieldCheck(c.kind, c.value), c.expected) << static_cast<int>(c.kind) << " " << platform::ToUtf8(c.value);
  }
}

TEST(FieldCheckTest, UncheckedKindsFitByTheirShape) {
  const CheckCase cases[] = {
      {ValueKind::kName, u"AYŞE NUR", true},
      {ValueKind::kName, u"ATE: AL", false},  // label scraps with marks
      {ValueKind::kName, u"Z3YNEP", false},
      {ValueKind::kName, u"Surarne KAPLAN", false},  // label print before the name
      {ValueKind::kName, u"ADı", true},              // one capital read small
      {ValueKind::kName, u"Ş", false},               // no name is one letter: a scrap
      {ValueKind::kName, u"ALİ K", false},
      {ValueKind::kName, u"UZ", true},
      {ValueKind::kSerial, u"P95", true},
      {ValueKind::kSerial, u"95", false},
      {ValueKind::kText, u"KONTAKT LENS", true},
      {ValueKind::kText, u"1493", false},
      {ValueKind::kNumber, u"1493", true},  // checked kinds fit by their check
      {ValueKind::kPlace, u"1493", false},
      {ValueKind::kName, u"", false},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(FitsKind(c.kind, c.value), c.expected.value()) << platform::ToUtf8(c.value);
  }
}

}  // namespace
