// Licence front fields from page texts as the PDF text extractor gives them
// (lines ended by line feeds), clean and with typical OCR misreadings.
#include "readers/drivecard/front_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "readers/drivecard/licence_state.h"
#include "readers/drivecard/licence_value_repairs.h"
#include "readers/drivecard/page_fields.h"

namespace {

struct FrontCase {
  const char* name;
  std::u16string pageText;
  int32_t result;
  FieldList fields;  // name, surname, place of issue, licence number, date of issue, devices
  std::u16string lastNumber;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FrontCase& c, std::ostream* os) { *os << c.name; }

class FrontPages : public testing::TestWithParam<FrontCase> {};

TEST_P(FrontPages, FindsFieldsAroundTheLicenceNumber) {
  const FrontCase& c = GetParam();
  g_szLastLicenceNumber = u"from an earlier read";
  FieldList fields{u"stale"};
  EXPECT_EQ(ExtractPageTextFields(c.pageText, fields, true), c.result);
  EXPECT_EQ(fields, c.fields);
  EXPECT_EQ(g_szLastLicenceNumber, c.lastNumber);
}

const FieldList kNoFields(6);

INSTANTIATE_TEST_SUITE_P(
    Licences, FrontPages,
    testing::Values(
        FrontCase{
            "Clean",
            u"S\u00dcR\u00dcC\u00dc BELGES\u0130\nMEHMET AL\u0130\nDEM\u0130RC\u0130\n"
            u"\u0130STANBUL/KADIK\u00d6Y\n584213\n14.06.2003\nYOK\n",
            1,
            {u"MEHMET AL\u0130", u"DEM\u0130RC\u0130", u"\u0130STANBUL/KADIK\u00d6Y", u"584213", u"14.06.2003", u"YOK"},
            u"584213"},
        FrontCase{"Misread",
                  // A header too long for a field, a stray letter after the
                  // surname and the devices, a noise line from the photo's
                  // edge, a 2 for Z, a stop inside the serial, O for 0 in
                  // the dates and l for 1.
                  u"T\u00dcRK\u0130YE CUMHUR\u0130YET\u0130 S\u00dcR\u00dcC\u00dc BELGES\u0130\n"
                  u"AY\u015eE\nKAYA I\nIIII 88 KKKK 77 MMMM 5\n2ONGULDAK\n584.213 14.O6.2OO3\nl4.06.2003\nGOZLUK E\n",
                  1,
                  {u"AY\u015eE", u"KAYA", u"ZONGULDAK", u"584213 14.06.2003", u"14.06.2003", u"GOZLUK"},
                  u"584213 14.O6.2OO3"},
        FrontCase{"AnchorOnFirstLine",
                  u"584213\n14.06.2003\nYOK\n",
                  1,
                  {u"", u"", u"", u"584213", u"14.06.2003", u"YOK"},
                  u"584213"},
        FrontCase{"AnchorOnSecondLine",
                  u"ANKARA\n584213\n14.06.2003\n",
                  1,
                  {u"", u"", u"ANKARA", u"584213", u"14.06.2003", u""},
                  u"584213"},
        // A scrap of label print between the two number lines is passed
        // over; a text line of five characters there is a field.
        FrontCase{"ScrapBetweenTheNumberLines",
                  u"MEHMET\nYILMAZ\nANKARA\n584213\nSek\n14.06.2003\nYOK\n",
                  1,
                  {u"MEHMET", u"YILMAZ", u"ANKARA", u"584213", u"14.06.2003", u"YOK"},
                  u"584213"},
        // The place of issue come apart at its mark.
        FrontCase{
            "DistrictOnALineOfItsOwn",
            u"K\u00dcBRA SE\u00c7\u0130L\nBOZKURT\n\u015eANLIURFA\n - HARRAN\n265620\n23.06.2013\nYOK\n",
            1,
            {u"K\u00dcBRA SE\u00c7\u0130L", u"BOZKURT", u"\u015eANLIURFA-HARRAN", u"265620", u"23.06.2013", u"YOK"},
            u"265620"},
        FrontCase{"DistrictAboveItsProvince",
                  u"MEHMET\nYAL\u00c7IN\n - YEN\u0130MAHALLE\nANKARA\n678399\n19.02.2000\nYOK\n",
                  1,
                  {u"MEHMET", u"YAL\u00c7IN", u"ANKARA-YEN\u0130MAHALLE", u"678399", u"19.02.2000", u"YOK"},
                  u"678399"},
        // Marks around the date of issue are no part of it.
        FrontCase{"MarksAroundTheDate",
                  u"MEHMET\nYILMAZ\nANKARA\n584213\n23.10.1969.\nYOK\n",
                  1,
                  {u"MEHMET", u"YILMAZ", u"ANKARA", u"584213", u"23.10.1969", u"YOK"},
                  u"584213"},
        // The extractor finds no anchor; the values placed by shape and order
        // still come (the number stands before the place, where no number is
        // looked for).
        FrontCase{"NoTwoNumberLines",
                  u"MEHMET\nYILMAZ\n584213\nANKARA\n14.06.2003\n",
                  0,
                  {u"MEHMET", u"YILMAZ", u"ANKARA", u"", u"14.06.2003", u""},
                  u"No Found DI_Number"},
        FrontCase{"TooFewLines", u"MEHMET\n", 0, kNoFields, u""}, FrontCase{"EmptyPage", u"", 0, kNoFields, u""}),
    [](const testing::TestParamInfo<FrontCase>& info) { return info.param.name; });

TEST(FrontFields, RebuildsLongLicenceNumberLines) {
  struct Case {
    std::u16string field;
    std::u16string rebuilt;
  };
  const Case cases[] = {
      {u"  123456 01.O1.2005", u"123456 01.01.2005"},
      {u"N 123456", u"123456 "},
      {u"NO 12.O5.2OO8", u" 12.05.2008"},  // no run of three digits: a blank and the date
      {u"AB.CD.EF", u" "},
      {u"X123\u00dc4567", u"123045 "},
  };
  for (const Case& c : cases) EXPECT_EQ(RebuildLicenceNumber(c.field, c.field.size()), c.rebuilt) << c.field.size();
}

TEST(FrontFields, LicenceNumberLineOfSixIsTakenAsRead) {
  g_szLastLicenceNumber.clear();
  FieldList fields;
  ExtractPageTextFields(u"ANKARA\n58421B\n01.02.2003\n", fields, true);
  EXPECT_EQ(fields[kFrontLicenceNumber], u"58421B");
  ExtractPageTextFields(u"ANKARA\n584216B\n01.02.2003\n", fields, true);
  EXPECT_EQ(fields[kFrontLicenceNumber], u"584216 ");
}

TEST(FrontFields, CorrectsKnownPlaceMisreadings) {
  struct Case {
    std::u16string place;
    std::u16string corrected;
  };
  const Case cases[] = {
      {u"?ST/KAUTK?Y", u"?ST/KADITK?Y"},
      {u"?st/kad1tk?y", u"?ST/KADITK?Y"},
      {u"?ST-KAD1K?Y", u"?ST-KADIK?Y"},
      {u"DEN\u0130ZL\u0130._", u"DEN\u0130ZL\u0130"},
      {u"DENIZLI._", u"DENIZLI._"},  // a plain I is another letter
      {u"ANKARA", u"ANKARA"},
  };
  for (const Case& c : cases) EXPECT_EQ(CorrectPlaceOfIssue(c.place), c.corrected);

  FieldList fields;
  ExtractPageTextFields(u"AHMET\nYILMAZ\n?ST / KAUTK?Y\n584213\n14.06.2003\n", fields, true);
  EXPECT_EQ(fields[kFrontPlaceOfIssue], u"?ST/KADITK?Y");
}

TEST(FrontFields, DropTrailingLetterOnlyTakesAStrayCharacter) {
  struct Case {
    std::u16string value;
    std::u16string kept;
  };
  const Case cases[] = {
      {u"KAYA I  ", u"KAYA"}, {u"KAYA", u"KAYA"}, {u"KAYA IS", u"KAYA IS"}, {u"I", u"I"}, {u"", u""},
  };
  for (Case c : cases) EXPECT_EQ(DropTrailingLetter(c.value), c.kept);
}

}  // namespace
