// Back fields read by line position from page texts as the OCR engine gives
// them, clean and with the misreadings scans bring.
#include <gtest/gtest.h>

#include "readers/citizencard/back_fields.h"

namespace {

struct BackCase {
  const char* name;
  std::u16string pageText;
  bool enoughLines;
  // marital status, religion, province, district, neighbourhood, volume,
  // family row, row, place of issue, reason of issue, registration, date
  FieldList expected;
};
void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class BackFieldsTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackFieldsTest, ReadsTheTwelveValuesByLinePosition) {
  const BackCase& c = GetParam();
  FieldList fields = {u"stale"};
  EXPECT_EQ(ExtractBackFields(c.pageText, c.pageText.size(), fields), c.enoughLines);
  EXPECT_EQ(fields, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, BackFieldsTest,
    ::testing::Values(
        BackCase{"Clean",
                 u"EVLİ İSLAM\nİSTANBUL KADIKÖY\nCAFERAĞA\n12 34 56\nKADIKÖY YENİLEME\n123 15.06.2010\n",
                 true,
                 {u"EVLİ", u"İSLAM", u"İSTANBUL", u"KADIKÖY", u"CAFERAĞA", u"12", u"34", u"56", u"KADIKÖY", u"YENİLEME",
                  u"123", u"15.06.2010"}},
        // "1" for "İ", a garbled district and village, a number split in
        // two, "O" for "0" in the registration number and the date.
        BackCase{"TypicalMisreadings",
                 u"EVL1 İSLAM\nİSTANBUL LEVIP\nULUMAN\n1 02 34 56\nEYÜP NÜFUS MÜD. DEĞİŞİKLİK\n12O 15.O6.2O10\n",
                 true,
                 {u"EVLİ", u"İSLAM", u"İSTANBUL", u"EYüP", u"ULUHAN", u"102", u"34", u"56", u"EYÜP NÜFUS MÜD.",
                  u"DEĞİŞİKLİK", u"120", u"15.06.2010"}},
        BackCase{"ReligionOnALineOfItsOwn",
                 u"BEKAR\nİSLAM\nB0LU MENGEN\nMERKEZ\n5 67 890\nMENGEN DOĞUM\n45 01.09.1998\n",
                 true,
                 {u"BEKAR", u"İSLAM", u"BOLU", u"MENGEN", u"MERKEZ", u"5", u"67", u"890", u"MENGEN", u"DOĞUM", u"45",
                  u"01.09.1998"}},
        BackCase{"DistrictOnTheLineBelowTheProvince",
                 u"DEMR İSLAM\nANKARA\nÇANKAYA\nKIZILAY MAH\n7 8 9\nÇANKAYA İLK\n22 03.04.2005\n",
                 true,
                 {u"BEKAR", u"İSLAM", u"ANKARA", u"ÇANKAYA", u"KIZILAY MAH", u"7", u"8", u"9", u"ÇANKAYA", u"İLK",
                  u"22", u"03.04.2005"}},
        // Too much text before the date: the registration number comes from
        // two lines above it, not from the line just above.
        BackCase{"RegistrationNumberAboveTheDate",
                 u"EVLİ İSLAM\nİZMİR KONAK\nALSANCAK\n3 4 5\nKONAK YENİLEME\nKAYIT 4567\nNO 999\n"
                 u"ABCDEFGHIJKLMNOPQRSTUVWX 11.11.2011\n",
                 true,
                 {u"EVLİ", u"İSLAM", u"İZMİR", u"KONAK", u"ALSANCAK", u"3", u"4", u"5", u"KONAK", u"YENİLEME", u"4567",
                  u"11.11.2011"}},
        BackCase{"ShortNumbersAndIssueLines",
                 u"EVLİ İSLAM\nİZMİR KONAK\nALSANCAK\n12 345\nKONAK\n",
                 true,
                 {u"EVLİ", u"İSLAM", u"İZMİR", u"KONAK", u"ALSANCAK", u"12", u"345", u"", u"KONAK", u"", u"345", u""}},
        BackCase{"OverlongNumberPartsAreNotTaken",
                 u"EVLİ İSLAM\nİZMİR KONAK\nALSANCAK\n12 1234567890 5\nKONAK İLK\n",
                 true,
                 {u"EVLİ", u"İSLAM", u"İZMİR", u"KONAK", u"ALSANCAK", u"12", u"", u"5", u"KONAK", u"İLK", u"1234567890",
                  u""}},
        // Noise that the line cleaning blanked ("|", "_") leaves blanks at
        // the ends of whole-line values; they are no part of the values.
        BackCase{"BlanksLeftByNoiseAtValueEnds",
                 u"EVLİ İSLAM\nİSTANBUL KADIKÖY\n| CAFERAĞA _\n12 34 56\n_KADIKÖY YENİLEME\n123 15.06.2010\n",
                 true,
                 {u"EVLİ", u"İSLAM", u"İSTANBUL", u"KADIKÖY", u"CAFERAĞA", u"12", u"34", u"56", u"KADIKÖY", u"YENİLEME",
                  u"123", u"15.06.2010"}},
        BackCase{"FourLinesOnly", u"EVLİ İSLAM\nİSTANBUL KADIKÖY\nCAFERAĞA\n12 34 56\n", false, FieldList(12)},
        BackCase{"EmptyText", u"", false, FieldList(12)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
