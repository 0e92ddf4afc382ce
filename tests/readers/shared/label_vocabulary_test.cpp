// Label print in the page text goes; values stay exactly as printed, even
// when they look like a label.
#include "readers/shared/label_vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace {

struct LabelCase {
  const char* name;
  CardSide side;
  std::u16string text;
  std::u16string expected;
};

class RemoveLabelTextTest : public testing::TestWithParam<LabelCase> {};

TEST_P(RemoveLabelTextTest, Removes) {
  std::u16string text = GetParam().text;
  EXPECT_EQ(platform::ToUtf8(RemoveLabelText(text, GetParam().side)), platform::ToUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveLabelTextTest,
    testing::Values(
        // Labels on their value's line, in any case, with or without colons.
        LabelCase{"InlineRegisterNumbers", CardSide::kIdBack, u"Cilt No 863 Aile Sıra No 4 Sıra No 7589\n",
                  u"863 4 7589\n"},
        LabelCase{"RegistrationNumber", CardSide::kIdBack, u"Kayıt No 420759 Veriliş Tarihi 05.02.1988",
                  u"420759 05.02.1988"},
        LabelCase{"Colons", CardSide::kIdFront, u"Soyadı: ÇELİK\r\nAdı : ÜMİT\r\n", u"ÇELİK\r\nÜMİT\r\n"},
        LabelCase{"CapitalsAndLostMarks", CardSide::kIdFront, u"SOYADI ÖZTÜRKOĞLU\nBABA ADI SEDAT\n",
                  u"ÖZTÜRKOĞLU\nSEDAT\n"},
        // The engine's usual confusions: a digit for a letter, a letter wrong.
        LabelCase{"LookAlikeDigit", CardSide::kIdBack, u"Kayıt N0 420759", u"420759"},
        LabelCase{"OneLetterWrong", CardSide::kIdBack, u"Verildigi Yer ÇİĞLİ Verilis Nedenl EVLENME", u"ÇİĞLİ EVLENME"},
        LabelCase{"GluedNo", CardSide::kIdBack, u"Cilt NO863", u"863"},
        LabelCase{"LastLetterLost", CardSide::kIdBack, u"İl İZMİR İlçesi KARŞIYAKA", u"İZMİR KARŞIYAKA"},
        LabelCase{"WordsRunTogether", CardSide::kIdBack, u"SıraNo 116\nAileSıraNo: 1241", u"116\n1241"},
        // A line of labels alone goes whole; lines without labels stay as they were.
        LabelCase{"LabelLineGoes", CardSide::kIdBack, u"Medeni Hali   Dini\r\nEVLİ  İSLAM\r\n", u"EVLİ  İSLAM\r\n"},
        LabelCase{"BilingualLicenceLabels", CardSide::kLicenceFront,
                  u"Adı / Name MEHMET ALİ\nVer. İl İlçe / Issued at Province County RİZE PAZAR\n",
                  u"MEHMET ALİ\nRİZE PAZAR\n"},
        LabelCase{"JoinedLicenceLabels", CardSide::kLicenceBack, u"İli-İlçesi İZMİR-BORNOVA\nKan Grubu 0RH+ 06\n",
                  u"İZMİR-BORNOVA\n0RH+ 06\n"},
        // Values that look like labels stay: short labels must match exactly.
        LabelCase{"NameLikeLabel", CardSide::kLicenceFront, u"NAİME\nNAME\n", u"NAİME\n"},
        LabelCase{"NeighbourhoodWord", CardSide::kIdBack, u"YENİ MAHALLE\n", u"YENİ MAHALLE\n"},
        LabelCase{"OtherSidesLabelsStay", CardSide::kIdFront, u"Kan Grubu 0RH+", u"Kan Grubu 0RH+"},
        LabelCase{"Empty", CardSide::kIdBack, u"", u""}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(LabelPhrasesTest, EveryFieldHasItsLabel) {
  for (CardSide side : {CardSide::kIdFront, CardSide::kIdBack, CardSide::kLicenceFront, CardSide::kLicenceBack}) {
    const SideSchema& schema = SchemaOf(side);
    for (std::size_t field = 0; field < schema.fields.size(); ++field) {
      const auto labels = LabelsOf(side);
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                              [&](const CardLabel& label) { return label.field == static_cast<int>(field); }))
          << schema.name << " " << schema.fields[field].key;
    }
  }
}

}  // namespace
