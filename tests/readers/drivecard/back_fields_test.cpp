// Licence back fields from page texts as the PDF text extractor gives them,
// clean and with typical OCR misreadings, and the back's value repairs.
#include "readers/drivecard/back_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "readers/drivecard/blood_group.h"
#include "readers/drivecard/licence_value_repairs.h"
#include "readers/drivecard/page_fields.h"
#include "readers/drivecard/registry_numbers.h"

namespace {

struct BackCase {
  const char* name;
  std::u16string pageText;
  int32_t result;
  // province-district, neighbourhood, volume, page, register, father,
  // mother, birth place-date, blood group, issuer, identity number
  FieldList fields;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackPages : public testing::TestWithParam<BackCase> {};

TEST_P(BackPages, FindsFieldsAroundTheRegistryLine) {
  const BackCase& c = GetParam();
  FieldList fields{u"stale"};
  EXPECT_EQ(ExtractPageTextFields(c.pageText, fields, false), c.result);
  EXPECT_EQ(fields, c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Licences, BackPages,
    testing::Values(
        BackCase{"Clean",
                 u"ANKARA \u00c7ANKAYA\nKIZILAY MAH.\n12 34 56\nHASAN AY\u015eE\nANKARA-01.01.1980\nA RH+ 06\n"
                 u"12345678901\n",
                 1,
                 {u"ANKARA \u00c7ANKAYA ", u"KIZILAY MAH.", u"12", u"34", u"56", u"HASAN", u"AY\u015eE",
                  u"ANKARA-01.01.1980", u"ARH+", u"06", u"12345678901"}},
        BackCase{"Misread",
                 // A stray letter after the district, a stop between the
                 // numbers, B for 8, 1 for I and 2 for Z in the place, D for
                 // 0 and B for 8 in the date, the blood group's letter lost,
                 // l for 1, lower case and a long header.
                 u"N\u00dcFUS C\u00dcZDANI B\u0130LG\u0130LER\u0130 - REGISTRY\n"
                 u"izmir konak x\nALSANCAK MAH.\n12 . 34 5B6\nHASAN AY\u015eE\n1ZM1R-01.D1.19B0\nRH 35\n"
                 u"l2345678901\n",
                 1,
                 {u"\u0130ZM\u0130R KONAK ", u"ALSANCAK MAH.", u"12", u"34", u"586", u"HASAN", u"AY\u015eE",
                  u"\u0130ZM\u0130R-01.01.1980", u"ARH+", u"35", u"12345678901"}},
        BackCase{
            "IdentityNumberOnRegistryLine",
            u"KONAK\nALSANCAK\n12345678901 12 34 56\nAL\u0130 VEL\u0130\n",
            1,
            {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"AL\u0130", u"VEL\u0130", u"", u"", u"", u"12345678901"}},
        // Its check digits mend a letter read for a digit, and an
        // unreadable digit in a number the extractor did not take.
        BackCase{"IdentityNumberWithALetterMended",
                 u"KONAK\nALSANCAK\n12 34 56\nAL\u0130 VEL\u0130\nKONAK-01.01.1980\nA RH+ 06\n5236783338R\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"AL\u0130", u"VEL\u0130", u"KONAK-01.01.1980", u"ARH+",
                  u"06", u"52367833388"}},
        BackCase{"IdentityNumberWithAnUnreadableDigitFound",
                 u"KONAK\nALSANCAK\n12 34 56\nAL\u0130 VEL\u0130\nKONAK-01.01.1980\nA RH+ 06\n5236783?388\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"AL\u0130", u"VEL\u0130", u"KONAK-01.01.1980", u"ARH+",
                  u"06", u"52367833388"}},
        // Wide blanks between the registry numbers read as round letters;
        // the zero group comes out as printed, with the digit.
        BackCase{"GapReadAsRoundLetters",
                 u"KONAK\nALSANCAK\n107 Oo 1496 o 133\nAL\u0130 AY\u015eE\nKONAK-01.01.1980\nO RH+ 06\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"107", u"1496", u"133", u"AL\u0130", u"AY\u015eE", u"KONAK-01.01.1980",
                  u"0RH+", u"06", u""}},
        // A thin 7 read as a slash.
        BackCase{"SlashForSeven",
                 u"12 6/4 19/6\nAL\u0130\n",
                 1,
                 {u"", u"", u"12", u"674", u"1976", u"AL\u0130", u"", u"", u"", u"", u""}},
        BackCase{"WordStandsForRegister",
                 u"12 34 XBZ 56\nAL\u0130\n",
                 1,
                 {u"", u"", u"12", u"34", u"X8Z", u"AL\u0130", u"", u"", u"", u"", u""}},
        BackCase{"EightDigitsTakeASlot",
                 u"12345678 34 1O5\nAL\u0130\n",
                 1,
                 {u"", u"", u"12345678", u"34", u"105", u"AL\u0130", u"", u"", u"", u"", u""}},
        BackCase{"SecondSeparatorIsAWord",
                 u"12 34 . - 56\nAL\u0130\n",
                 1,
                 {u"", u"", u"12", u"34", u"-", u"AL\u0130", u"", u"", u"", u"", u""}},
        BackCase{"AnchorOnLastLine",
                 u"KONAK \u0130ZM\u0130R\nALSANCAK\n12 34 56\n",
                 1,
                 {u"KONAK \u0130ZM\u0130R ", u"ALSANCAK", u"12", u"34", u"56", u"", u"", u"", u"", u"", u""}},
        BackCase{"NoRegistryLine",
                 u"KONAK\n12345678901\n12 34\n98765432109 X\n",
                 0,
                 {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"98765432109"}},
        // The engine's scraps between the registry line and the names: the
        // birth line's date places the names and the blood line.
        BackCase{"ScrapBeforeTheNames",
                 u"12345678901\nKONAK\nALSANCAK\n12 34 56\nZI\nHASAN AY\u015eE\nKONAK-01.01.1980\nA RH+ 06\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"HASAN", u"AY\u015eE", u"KONAK-01.01.1980", u"ARH+",
                  u"06", u"12345678901"}},
        BackCase{"PlaceOfBirthOnALineOfItsOwn",
                 u"12345678901\nKONAK\nALSANCAK\n12 34 56\nHASAN AY\u015eE\nKONAK\n- 01.01.1980\nA RH+ 06\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"HASAN", u"AY\u015eE", u"KONAK-01.01.1980", u"ARH+",
                  u"06", u"12345678901"}},
        BackCase{"LabelInSmallLettersBetweenTheNames",
                 u"12345678901\nKONAK\nALSANCAK\n12 34 56\nEMRE sa G\u00dcL\u015eEN\nKONAK-01.01.1980\nA RH+ 06\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"EMRE", u"G\u00dcL\u015eEN", u"KONAK-01.01.1980",
                  u"ARH+", u"06", u"12345678901"}},
        BackCase{"NamesLineLost",
                 u"12345678901\nKONAK\nALSANCAK\n12 34 56\nKONAK-01.01.1980\nA RH+ 06\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"34", u"56", u"", u"", u"KONAK-01.01.1980", u"ARH+", u"06",
                  u"12345678901"}},
        // A registry line broken to one number, and one lost whole: the
        // identity number and the date place the other lines.
        BackCase{"RegistryLineBroken",
                 u"12345678901\nKONAK\nALSANCAK\n12 Z!\nHASAN AY\u015eE\nKONAK-01.01.1980\nA RH+ 06\n",
                 1,
                 {u"KONAK ", u"ALSANCAK", u"12", u"", u"", u"HASAN", u"AY\u015eE", u"KONAK-01.01.1980", u"ARH+", u"06",
                  u"12345678901"}},
        BackCase{
            "RegistryLineLost",
            u"12345678901\nKONAK\nALSANCAK\nKONAK-01.01.1980\nA RH+ 06\n",
            1,
            {u"KONAK ", u"ALSANCAK", u"", u"", u"", u"", u"", u"KONAK-01.01.1980", u"ARH+", u"06", u"12345678901"}},
        BackCase{"OnlyTheBirthAndBloodLinesLeft",
                 u"12345678901\nKONAK-01.01.1980\nA RH+ 06\n",
                 1,
                 {u"", u"", u"", u"", u"", u"", u"", u"KONAK-01.01.1980", u"ARH+", u"06", u"12345678901"}},
        BackCase{"SingleLine", u"12 34 56\n", 0, FieldList(11)}, BackCase{"EmptyPage", u"", 0, FieldList(11)}),
    [](const testing::TestParamInfo<BackCase>& info) { return info.param.name; });

TEST(BackFields, BloodGroupAndIssuerLine) {
  struct Case {
    std::u16string line;
    std::u16string bloodGroup;
    std::u16string issuer;
  };
  const Case cases[] = {
      {u"A RH+ 56", u"ARH+", u"56"},
      {u"RH 56", u"ARH+", u"56"},
      {u"ht 56", u"ARH+", u"56"},
      {u"56", u"", u"56"},
      {u"0 RH- 34", u"0RH-", u"34"},
      {u"AB RH-", u"ABRH-", u""},
      // a group that makes the line a number line: its letters read as digits
      {u"AB RH* 042", u"ABRH+", u"042"},
      {u"A RH4 4075", u"ARH+", u"4075"},
      // the sign lost, set apart, or followed by a stray letter
      {u"B RH 118", u"BRH+", u"118"},
      {u"A RH - 12", u"ARH-", u"12"},
      {u"ORH+A 55", u"0RH+", u"55"},
      {u"4B.RH+ 06", u"ABRH+", u"06"},
      // the plus sign read as "*" or "T", the zero group read as a digit
      {u"BRH* 49322", u"BRH+", u"49322"},
      {u"A Rh * 12", u"ARH+", u"12"},
      {u"ABRHT 35", u"ABRH+", u"35"},
      {u"0RH- 34", u"0RH-", u"34"},
      {u"ORH- 34", u"0RH-", u"34"},
      {u"ORH-* 6389", u"0RH+", u"6389"},  // a plus come apart
      // "RH" itself damaged
      {u"AB R\u0130 186", u"ABRH+", u"186"},
      {u"BAH 77", u"BRH+", u"77"},
      {u"ORME 12", u"0RH+", u"12"},
      {u"A R- 12", u"ARH-", u"12"},
  };
  for (const Case& c : cases) {
    FieldList fields;
    ExtractPageTextFields(u"12 34 56\nAL\u0130 AY\u015eE\n\u0130ZM\u0130R-01.01.1980\n" + c.line + u"\n", fields,
                          false);
    EXPECT_EQ(fields[kBackBloodGroup], c.bloodGroup) << c.line.size();
    EXPECT_EQ(fields[kBackIssuer], c.issuer) << c.line.size();
  }
}

TEST(BackFields, StrayMarksAroundTheRegistryLineValues) {
  FieldList fields;
  ExtractPageTextFields(u"- KIZILAY MAH.\n12 34 56\n- HAL\u0130L - \u015eEYMA\n\u0130STANBUL-16.08.1979E\nA RH+ 06\n",
                        fields, false);
  EXPECT_EQ(fields[kBackNeighbourhood], u"KIZILAY MAH.");
  EXPECT_EQ(fields[kBackFather], u"HAL\u0130L");
  EXPECT_EQ(fields[kBackMother], u"\u015eEYMA");
  EXPECT_EQ(fields[kBackBirthPlaceDate], u"\u0130STANBUL-16.08.1979");

  // The hyphen lost between place and date.
  ExtractPageTextFields(u"12 34 56\nAL\u0130 AY\u015eE\nT\u0130REBOLU 09.02.1944\nA RH+ 06\n", fields, false);
  EXPECT_EQ(fields[kBackBirthPlaceDate], u"T\u0130REBOLU-09.02.1944");
}

TEST(BackFields, ValueRepairs) {
  EXPECT_EQ(RepairPlaceDate(u"1ZM1R-01.D1.19B0"), u"\u0130ZM\u0130R-01.01.1980");
  EXPECT_EQ(RepairPlaceDate(u"ANKARA 01.1980"), u"ANKARA D\u0130 \u013098D");  // no separator: all place
  EXPECT_EQ(RepairPlaceDate(u"4DANA/2B.DZ"), u"ADANA/28.02");
  EXPECT_EQ(RepairDigitContext(u"1D2F3L5B"), u"102 3 58");

  // Specks and label remains read as marks beside a value.
  EXPECT_EQ(WithoutStrayMarks(u"- \u00dc\u00c7PINAR K\u00d6Y\u00dc"), u"\u00dc\u00c7PINAR K\u00d6Y\u00dc");
  EXPECT_EQ(WithoutStrayMarks(u"KIZILAY MAH."), u"KIZILAY MAH.");
  EXPECT_EQ(WithoutStrayMarks(u"\u00dcM\u0130T.", false), u"\u00dcM\u0130T");
  EXPECT_EQ(WithoutStrayMarks(u"\u0130ZM\u0130R\u2014BUCA |"), u"\u0130ZM\u0130R-BUCA");
  EXPECT_EQ(WithoutStrayMarks(u"\u0130ST / KADIK\u00d6Y"), u"\u0130ST / KADIK\u00d6Y");
  EXPECT_EQ(WithoutStrayMarks(u" - . "), u"");

  EXPECT_EQ(KeepLetterWords(u"A BC D\u0130 E1 1234", 1), u"BC D\u0130 ");
  EXPECT_EQ(KeepLetterWords(u"", 1), u"");
}

TEST(LicenceValueRepairs, PlaceOfIssueGetsTheMarkBetweenItsPlacesBack) {
  struct Case {
    std::u16string read, expected;
  };
  const Case cases[] = {
      {u"ZONGULDAK--DEVREK", u"ZONGULDAK-DEVREK"},
      {u"İSTANBUL.BEŞİKTAŞ", u"İSTANBUL-BEŞİKTAŞ"},
      {u"KIRŞEHİRJMUCUR", u"KIRŞEHİR/MUCUR"},
      {u"BURSAYYILDIRIM", u"BURSA/YILDIRIM"},  // a slant read as Y, before a district starting with one
      {u"AĞRIDİYADIN", u"AĞRI/DİYADİN"},       // the slash lost; the spelling mended too
      {u"KÜT/TAVŞANLI", u"KÜT/TAVŞANLI"},      // already whole
      {u"ANKARA", u"ANKARA"},                  // one place
      {u"KIRKAĞAÇXYZ", u"KIRKAĞAÇXYZ"},        // no second place
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(RejoinedPlaceOfIssue(c.read), c.expected);
}

TEST(LicenceValueRepairs, PlaceOfIssueKeepsTheBlankTheCardPrints) {
  const std::u16string page = u"MEHMET\r\nDEMİR\r\nRİZE PAZAR\r\n584213\r\n";
  EXPECT_EQ(PlaceOfIssueAsPrinted(u"RİZEPAZAR", page), u"RİZE PAZAR");
  EXPECT_EQ(PlaceOfIssueAsPrinted(u"ANKARAALTINDAĞ", u"a i ANKARA ALTINDAĞ\r\n"), u"ANKARA ALTINDAĞ");  // scraps before
  // No such line: the mark between the places comes back as before.
  EXPECT_EQ(PlaceOfIssueAsPrinted(u"AĞRIDİYADIN", page), u"AĞRI/DİYADİN");
  EXPECT_EQ(PlaceOfIssueAsPrinted(u"KIRŞEHİRJMUCUR", u"KIRŞEHİR MUCUR"), u"KIRŞEHİR/MUCUR");
  EXPECT_EQ(PlaceOfIssueAsPrinted(u"ANKARA", page), u"ANKARA");
}

}  // namespace
