// Front fields found on page texts as the OCR engine gives them, clean and
// with the misreadings scans bring.
#include <gtest/gtest.h>

#include "readers/citizencard/front_fields.h"
#include "readers/citizencard/ocr_pdf_fields.h"

namespace {

struct FrontCase {
  const char* name;
  std::u16string pageText;  // lines separated by LF, as the page text gives them
  bool found;
  FieldList expected;  // serial, no., id, surname, name, father, mother, birthplace, date of birth
};
void PrintTo(const FrontCase& c, std::ostream* out) { *out << c.name; }

const FieldList kNineEmpty(9);

class FrontFieldsTest : public ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontFieldsTest, FindsTheNineValuesAroundTheIdNumber) {
  const FrontCase& c = GetParam();
  std::u16string text = c.pageText;
  RebuildFrontText(text);
  std::u16string id;
  FieldList fields = {u"stale"};
  EXPECT_EQ(ExtractFrontFields(text, text.size(), id, fields), c.found);
  EXPECT_EQ(fields, c.expected);
  EXPECT_EQ(id, c.found ? c.expected[2] : u"No Found ID_Number");
}

INSTANTIATE_TEST_SUITE_P(
    Cards, FrontFieldsTest,
    ::testing::Values(
        FrontCase{
            "Clean",
            u"A07 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        // A stray mark glued in front, "0" for "B" and "I" for "1" in the
        // serial, "0" for "O" in a name, "4" for "A" in the place, "O" for
        // "0" in the date.
        FrontCase{
            "TypicalMisreadings",
            u"|\n0I5 654321\n28401735628\nÇELİK\nZEYNEP\n0SMAN\nHATİCE\n4NT4LY4 O5.11.1979\n",
            true,
            {u"B15", u"654321", u"28401735628", u"ÇELİK", u"ZEYNEP", u"OSMAN", u"HATİCE", u"ANTALYA", u"05.11.1979"}},
        FrontCase{
            "LabelsRunIntoValues",
            u"SERİ A07 NO 123456\nTC NO 50192837410\nKAYA\nMEHMET ALİ\nHASAN\nELİF\n"
            u"İSTANBUL 30.01.1990",
            true,
            {u"A07", u"123456", u"50192837410", u"KAYA", u"MEHMET ALİ", u"HASAN", u"ELİF", u"İSTANBUL", u"30.01.1990"}},
        FrontCase{
            "SerialAndNumberRunTogether",
            u"A07123456\n12345678950 TC\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        FrontCase{
            "NamesJoinedOnFewerLines",
            u"A12 345678\n70011223354\nDEMİR AYŞE NUR\nALİ EMİNE\nBURSA 01.02.2003\n",
            true,
            {u"A12", u"345678", u"70011223354", u"DEMİR", u"AYŞE NUR", u"ALİ", u"EMİNE", u"BURSA", u"01.02.2003"}},
        FrontCase{"FourNamesOnTwoLines",
                  u"A12 345678\n70011223354\nKOÇ ALİ\nVELİ SUNA\nBURSA 01.02.2003\n",
                  true,
                  {u"A12", u"345678", u"70011223354", u"KOÇ", u"ALİ", u"VELİ", u"SUNA", u"BURSA", u"01.02.2003"}},
        FrontCase{
            "DocumentNumberOnTheFirstOfTwoLinesAbove",
            u"KİMLİK 123456\nAOS KART\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"A08", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        FrontCase{
            "IdOnTheFirstLineAfterSerialAndNumber",
            u"A07 123456 12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        // The number line is longer than the line before it: every position
        // taken from it must stay inside that shorter line.
        FrontCase{
            "HeadOfTheIdLineLongerThanTheLineBefore",
            u"ABC\nA07123456 12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"ABC", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        FrontCase{"OverlongGivenNameIsCutToItsRoom",
                  u"A12 345678\n70011223354\nKAYA ABCDEFGHIJKLMNOPQR\nSTUVWXYZABCDEF ALİ ELİF\nBURSA 01.02.2003\n",
                  true,
                  {u"A12", u"345678", u"70011223354", u"KAYA", u"ABCDEFGHIJKLMNOPQR STUVWXYZAB", u"ALİ", u"ELİF",
                   u"BURSA", u"01.02.2003"}},
        FrontCase{"TwelveDigitsAreNoIdNumber",
                  u"A07 123456\n123456789012\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n", false, kNineEmpty},
        FrontCase{"BirthLineMissing",
                  u"A07 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\n",
                  true,
                  {u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"", u""}},
        // Names are taken by position: with one name line lost the birth
        // line is still no name, and the mother's name stays empty.
        FrontCase{"NameLineMissing",
                  u"A07 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nANKARA 12.03.1985\n",
                  true,
                  {u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"", u"ANKARA", u"12.03.1985"}},
        // Three words are too few to share out: the names stay empty rather
        // than land in the wrong fields.
        FrontCase{"TooFewNameWords",
                  u"A07 123456\n12345678950\nYILMAZ AYŞE\nMEHMET\nANKARA 12.03.1985\n",
                  true,
                  {u"A07", u"123456", u"12345678950", u"", u"", u"", u"", u"ANKARA", u"12.03.1985"}},
        // The serial's letter read as the digit it resembles; blanks that
        // noise left at a value's ends are no part of it.
        FrontCase{
            "SerialLetterReadAsDigitAndBlanksAtValueEnds",
            u"225 123456\n12345678950\n|YILMAZ\nAYŞE |\nMEHMET\nFATMA\n| ANKARA 12.03.1985\n",
            true,
            {u"Z25", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        FrontCase{
            "SerialFiveForS",
            u"533 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"S33", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        // Beside a digit, the serial's other digit read as a look-alike letter.
        FrontCase{
            "SerialDigitReadAsALetter",
            u"C9A 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"C94", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        // Label print read as a line of its own between the serial line
        // and the identity number.
        FrontCase{
            "LabelLineBeforeTheIdNumber",
            u"S27 184144\nTC. N.\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"S27", u"184144", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        // Both digits read as letters, the first the "O" that is always a 0.
        FrontCase{
            "SerialDigitsBothReadAsLetters",
            u"ROG 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n",
            true,
            {u"R06", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA", u"12.03.1985"}},
        // What is left of a label printed beside a name: words too short to
        // be names go; a short word after the name stays.
        FrontCase{"LabelScrapsBeforeNames",
                  u"A07 123456\n12345678950\nAW \u00d6MER\nE A ARSLAN\nBh AL\u0130\nFATMA AY\nANKARA 12.03.1985\n",
                  true,
                  {u"A07", u"123456", u"12345678950", u"\u00d6MER", u"ARSLAN", u"AL\u0130", u"FATMA AY", u"ANKARA",
                   u"12.03.1985"}},
        FrontCase{"EmptyText", u"", false, kNineEmpty}),
    [](const auto& info) { return info.param.name; });

// A long place of birth with its date is the last field line, not noise.
TEST(FrontFieldsTest, LongPlaceOfBirthWithItsDateIsKept) {
  std::u16string text = u"A07 123456\n12345678950\nYILMAZ\nAY\u015eE\nMEHMET\nFATMA\nAFYONKARAH\u0130SAR 28.05.1969\n";
  RebuildFrontText(text);
  std::u16string id;
  FieldList fields;
  ASSERT_TRUE(ExtractFrontFields(text, text.size(), id, fields));
  EXPECT_EQ(fields[7], u"AFYONKARAH\u0130SAR");
  EXPECT_EQ(fields[8], u"28.05.1969");
}

// More lines than a card has: noise above the fields must not disturb them.
TEST(FrontFieldsTest, ManyNoiseLinesAboveTheFields) {
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += u"NOISE LINE " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"\n";
  text += u"A07 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n";
  RebuildFrontText(text);
  std::u16string id;
  FieldList fields;
  ASSERT_TRUE(ExtractFrontFields(text, text.size(), id, fields));
  EXPECT_EQ(fields, (FieldList{u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA",
                               u"12.03.1985"}));
}

}  // namespace
