// Values found by their labels, whatever the layout, and put into the field
// list only where they are the better reading.
#include "readers/shared/labelled_values.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/text.h"

namespace {

struct LabelledCase {
  const char* name;
  CardSide side;
  std::u16string text;
  std::map<std::string, std::string> expected;  // field key to value; other fields find nothing
};

class ValuesBesideLabelsTest : public testing::TestWithParam<LabelledCase> {};

TEST_P(ValuesBesideLabelsTest, Finds) {
  const LabelledCase& c = GetParam();
  const auto values = ValuesBesideLabels(c.text, c.side);
  const SideSchema& schema = SchemaOf(c.side);
  ASSERT_EQ(values.size(), schema.fields.size());
  std::map<std::string, std::string> found;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i]) found[std::string(schema.fields[i].key)] = platform::ToUtf8(values[i]->value);
  }
  EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuesBesideLabelsTest,
    testing::Values(LabelledCase{"SeveralOnOneLine",
                                 CardSide::kIdBack,
                                 u"Cilt No: 863  Aile Sıra No 4 Sıra No: 7589\nİli: DİYARBAKIR   İlçesi: ÇINAR\n",
                                 {{"volume", "863"},
                                  {"family_row", "4"},
                                  {"row", "7589"},
                                  {"province", "DİYARBAKIR"},
                                  {"district", "ÇINAR"}}},
                    // A label alone on its line names the next line, up to its own label.
                    LabelledCase{"LabelAbove",
                                 CardSide::kIdFront,
                                 u"Soyadı\r\nÇELİK\r\nAdı\r\nÜMİT Baba Adı SEDAT\r\n",
                                 {{"surname", "ÇELİK"}, {"given_name", "ÜMİT"}, {"father_name", "SEDAT"}}},
                    // Labels one above the other give nothing to the upper one.
                    LabelledCase{"LabelColumn", CardSide::kIdFront, u"Soyadı\nAdı\nÇELİK\n", {{"given_name", "ÇELİK"}}},
                    LabelledCase{"LabelBrokenOverLines",
                                 CardSide::kIdBack,
                                 u"Verildiği\n Yer: ÇINAR\nVeriliş Nedeni:  ÇOĞALTMA\n",
                                 {{"place_of_issue", "ÇINAR"}, {"reason_of_issue", "ÇOĞALTMA"}}},
                    // Label print the finder did not know, in small letters, is no value.
                    LabelledCase{"UnknownLabelPrint",
                                 CardSide::kIdBack,
                                 u"İli İZMİR Üçesi KARŞIYAKA\nSıra No ko 57\n",
                                 {{"province", "İZMİR"}, {"row", "57"}}},
                    LabelledCase{"GluedNoAndEndMarks",
                                 CardSide::kIdBack,
                                 u"Kayıt NO420759. Veriliş Tarihi: 05.02.1988 |\n",
                                 {{"registration_number", "420759"}, {"date_of_issue", "05.02.1988"}}},
                    LabelledCase{"BilingualLicence",
                                 CardSide::kLicenceFront,
                                 u"Adı / Name MEHMET ALİ\nVer. İl İlçe / Issued at Province County RİZE PAZAR\n",
                                 {{"given_name", "MEHMET ALİ"}, {"place_of_issue", "RİZE PAZAR"}}},
                    LabelledCase{"LicenceBackRegister",
                                 CardSide::kLicenceBack,
                                 u"Cilt 54 Sayfa 221 Kütük 78\nKan Grubu: 0RH+\n",
                                 {{"volume", "54"}, {"page", "221"}, {"register", "78"}, {"blood_group", "0RH+"}}},
                    // Without labels in the text nothing is found: the extractors' values stand.
                    LabelledCase{"NoLabels", CardSide::kIdBack, u"EVLİ İSLAM\nİZMİR BORNOVA\n", {}}),
    [](const testing::TestParamInfo<LabelledCase>& info) { return std::string(info.param.name); });

TEST(PreferValuesBesideLabelsTest, TakesLabelledValuesThatFitTheirField) {
  FieldList fields(kIdBackFieldCount);
  fields[kIdBackPlaceOfIssue] = u"1493";  // a number in a place's field: the labelled place wins
  fields[kIdBackRegistration] = u"1493";  // fits, but the same-line label says otherwise
  fields[kIdBackRow] = u"72";             // the labelled "/2" fits no number: the read stays
  fields[kIdBackReligion] = u"İSLAM";     // a next-line value replaces only a misfit
  fields[kIdBackMaritalStatus] = u"EVL";  // misfit, replaced by the next-line value
  std::vector<std::optional<LabelledValue>> labelled(kIdBackFieldCount);
  labelled[kIdBackPlaceOfIssue] = LabelledValue{u"CINAR", LabelPlace::kSameLine};  // spelled as listed
  labelled[kIdBackRegistration] = LabelledValue{u"54628", LabelPlace::kSameLine};
  labelled[kIdBackRow] = LabelledValue{u"/2", LabelPlace::kSameLine};
  labelled[kIdBackReligion] = LabelledValue{u"HIRİSTİYAN", LabelPlace::kNextLine};
  labelled[kIdBackMaritalStatus] = LabelledValue{u"EVLİ", LabelPlace::kNextLine};

  PreferValuesBesideLabels(fields, labelled, CardSide::kIdBack);

  EXPECT_EQ(platform::ToUtf8(fields[kIdBackPlaceOfIssue]), "ÇINAR");
  EXPECT_EQ(platform::ToUtf8(fields[kIdBackRegistration]), "54628");
  EXPECT_EQ(platform::ToUtf8(fields[kIdBackRow]), "72");
  EXPECT_EQ(platform::ToUtf8(fields[kIdBackReligion]), "İSLAM");
  EXPECT_EQ(platform::ToUtf8(fields[kIdBackMaritalStatus]), "EVLİ");
}

// A label alone on its line names the next line whatever the order counted
// ("Adı" over "CÜNEYT" where the surname's line was lost); under a row of
// labels the next line holds several fields' values.
TEST(PreferValuesBesideLabelsTest, ALabelAloneOnItsLineOutranksTheLineCount) {
  const auto labelled = ValuesBesideLabels(u"Adı\nCÜNEYT\nBaba Adı Ana Adı\nİBRAHİM ÖZLEM\n", CardSide::kIdFront);
  ASSERT_TRUE(labelled[kIdFrontGivenName] && labelled[kIdFrontMother]);
  EXPECT_TRUE(labelled[kIdFrontGivenName]->labelAlone);
  EXPECT_FALSE(labelled[kIdFrontMother]->labelAlone);

  FieldList fields(kIdFrontFieldCount);
  fields[kIdFrontSurname] = u"CÜNEYT";     // one line off: the label shows it is the given name
  fields[kIdFrontGivenName] = u"İBRAHİM";  // one line off
  fields[kIdFrontMother] = u"ÖZLEM";
  PreferValuesBesideLabels(fields, labelled, CardSide::kIdFront);
  EXPECT_EQ(platform::ToUtf8(fields[kIdFrontSurname]), "");
  EXPECT_EQ(platform::ToUtf8(fields[kIdFrontGivenName]), "CÜNEYT");
  EXPECT_EQ(platform::ToUtf8(fields[kIdFrontMother]), "ÖZLEM");

  // A row of labels the engine broke into lines: the province and district
  // under "İlçesi" are two fields' values, and the line count stands.
  FieldList back(kIdBackFieldCount);
  back[kIdBackDistrict] = u"DATÇA";
  PreferValuesBesideLabels(back, ValuesBesideLabels(u"İli\nİlçesi\nMUĞLA DATÇA\n", CardSide::kIdBack),
                           CardSide::kIdBack);
  EXPECT_EQ(platform::ToUtf8(back[kIdBackDistrict]), "DATÇA");
}

}  // namespace
