// The one date a side prints stands in for a date the extractor misread.
#include "readers/shared/only_values.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

TEST(OnlyValuesTest, TheOneDateOfThePageStandsInForAMisreadDate) {
  const struct {
    CardSide side;
    std::u16string read;
    std::u16string text;
    std::u16string kept;
  } cases[] = {
      {CardSide::kLicenceFront, u"ne 910.2011", u"KAPLAN\nülkene 19.10.2011\n", u"19.10.2011"},
      {CardSide::kIdFront, u"", u"EYÜP\n23.05.1952\n23.05.1952\n", u"23.05.1952"},  // the same date twice
      {CardSide::kIdBack, u"15.01.1953", u"31.12.1999\n", u"15.01.1953"},         // a checked date stays
      {CardSide::kIdFront, u"", u"01.02.1950\n03.04.1960\n", u""},                // two dates: which?
      {CardSide::kIdFront, u"", u"0 .2 .0197\n", u""},                            // no whole date
  };
  for (const auto& c : cases) {
    FieldList fields(SchemaOf(c.side).fields.size());
    const std::size_t date = c.side == CardSide::kIdFront  ? std::size_t{kIdFrontDateOfBirth}
                             : c.side == CardSide::kIdBack ? std::size_t{kIdBackDateOfIssue}
                                                           : std::size_t{kFrontDateOfIssue};
    fields[date] = c.read;
    TakeTheOnlyDate(c.text, c.side, fields);
    EXPECT_EQ(fields[date], c.kept) << platform::ToUtf8(c.text);
  }
}

TEST(OnlyValuesTest, TheOneMemberOfASetStandsInForAMisreadValue) {
  FieldList fields(kIdBackFieldCount);
  fields[kIdBackMaritalStatus] = u"WI";
  fields[kIdBackReligion] = u"İSLAM";
  fields[kIdBackReasonOfIssue] = u"920";
  TakeTheOnlyMembers(u"Medeni Hai BEKAP Dini İSLAM\nVeriliş Nedeni YENİLEME Kayıt No\n", CardSide::kIdBack, fields);
  EXPECT_EQ(fields[kIdBackMaritalStatus], u"BEKAR");  // spelled by the set's word list
  EXPECT_EQ(fields[kIdBackReligion], u"İSLAM");
  EXPECT_EQ(fields[kIdBackReasonOfIssue], u"920") << "its words are label words too";

  FieldList two(kIdBackFieldCount);
  TakeTheOnlyMembers(u"EVLİ BEKAR\n", CardSide::kIdBack, two);
  EXPECT_EQ(two[kIdBackMaritalStatus], u"") << "two members: which?";

  FieldList blood(kBackFieldCount);
  TakeTheOnlyMembers(u"KIRŞEHİR-22.06.1992\nORH+ 0342\n", CardSide::kLicenceBack, blood);
  EXPECT_EQ(blood[kBackBloodGroup], u"0RH+");
}

}  // namespace
