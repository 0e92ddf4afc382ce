// The card-format licence's front from page text: values after their field
// numbers, and by the format's line order where the numbers went with the
// label colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/cardlicence/numbered_fields.h"
#include "readers/shared/card_sides.h"

namespace {

struct NumberCase {
  std::u16string word;
  std::u16string number;
};

TEST(FieldNumbers, WordsReadAsTheSidesNumbersOnly) {
  const std::vector<NumberCase> cases = {
      {u"1.", u"1"},  {u"4a.", u"4a"}, {u"4A,", u"4a"}, {u"4d", u"4d"}, {u"5", u"5"},   {u"9.", u"9"},
      {u"l.", u"1"},  {u"S.", u"5"},   {u"g.", u"9"},   // look-alikes only beside their mark
      {u"l", u""},    {u"S", u""},     {u"7.", u""},    {u"4.", u"4"},   {u"4", u""},   {u"4e.", u""},  {u"12.", u""},
      {u"01.02", u""}, {u"B", u""},    {u"", u""},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(FieldNumberOf(c.word), c.number) << std::string(c.word.begin(), c.word.end());
}

struct FrontCase {
  const char* name;
  std::u16string text;
  std::vector<std::u16string> fields;  // CardLicenceFrontField order
};

TEST(FrontFields, ByFieldNumbersAndByPrintedOrder) {
  const std::vector<std::u16string> polat = {u"POLAT",      u"MEHMET",           u"17.10.1977", u"POLATLI",
                                             u"15.10.2018", u"15.10.2028",       u"DENİZLİ/PAMUKKALE",
                                             u"41647728650", u"940980",          u"B BE"};
  const std::vector<FrontCase> cases = {
      {"NumbersBeforeValues",
       u"TÜRKİYE CUMHURİYETİ\n1. POLAT\n2. MEHMET\n3. 17.10.1977 POLATLI\n4a. 15.10.2018 4c. DENİZLİ/PAMUKKALE\n"
       u"4b. 15.10.2028 4d. 41647728650\n5. 940980\n9. B BE\n",
       polat},
      {"NumbersGluedAndMisread",
       u"l.POLAT\n2, MEHMET\n3. 17.10.1977 POLATLI\n4a.15.10.2018 4c. DENİZLİ / PAMUKKALE\n"
       u"4b. 15.10.2028 4d. 41647728650\nS. 940980\ng. B BE\n",
       polat},
      // the label colour gone: the order of the lines, a 4c on a line of
      // its own, specks from the photo's edge and categories run together
      {"NoNumbersByOrder",
       u"EŞ\n\nŞ POLAT\nMEHMET\n17.10.1977 POLATLI\n 15.10.2018\n(o DENİZLİ/PAMUKKALE\n"
       u" 15.10.2028      41647728650\n940980\nBBE\n",
       polat},
      // an identity number whose check digits fail is not handed over
      // darktype print: the letters of the 4s lost, the values placed by kind
      {"LettersOfTheFoursLost",
       u"1 POLAT\n2.MEHMET\n3. 17.10.1977 POLATLI\n4. 15.10.2018\n4. DENİZLİ/PAMUKKALE\n4. 15.10.2028\n"
       u"4. 41647728650\n5.940980\n9. B BE\n",
       polat},
      {"CategoryTailsSetApart",
       u"1. POLAT\n2. MEHMET\n3. 17.10.1977 POLATLI\n4a. 15.10.2018 4c. DENİZLİ/PAMUKKALE\n"
       u"4b. 15.10.2028 4d. 41647728650\n5. 940980\n9. B E C 1\n",
       {u"POLAT", u"MEHMET", u"17.10.1977", u"POLATLI", u"15.10.2018", u"15.10.2028", u"DENİZLİ/PAMUKKALE",
        u"41647728650", u"940980", u"BE C1"}},
      {"BadIdentityNumberLeftEmpty",
       u"1. POLAT\n2. MEHMET\n3. 17.10.1977 POLATLI\n4a. 15.10.2018 4c. DENİZLİ/PAMUKKALE\n"
       u"4b. 15.10.2028 4d. 41647728651\n5. 940980\n9. B BE\n",
       {u"POLAT", u"MEHMET", u"17.10.1977", u"POLATLI", u"15.10.2018", u"15.10.2028", u"DENİZLİ/PAMUKKALE", u"",
        u"940980", u"B BE"}},
      // a misread birth date leaves 4a's line looking like field 3: the
      // order is not whole, and nothing is taken by it
      {"OrderNotWhole",
       u"DURMUŞ\nŞÜKRAN\n00.03.1990 BURSA\n 12.07.2018 BURSA/YILDIRIM\n 13.07.2O28 Y9YY\n677503\n",
       std::vector<std::u16string>(kCardFrontFieldCount)},
      {"NothingOfTheCard", u"EŞ\nAY\n", std::vector<std::u16string>(kCardFrontFieldCount)},
  };
  for (const FrontCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FieldList fields = FrontFieldsFromText(c.text);
    ASSERT_EQ(fields.size(), std::size_t{kCardFrontFieldCount});
    for (std::size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(fields[i], c.fields[i]) << "field " << i;
  }
}

}  // namespace
