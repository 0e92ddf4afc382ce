// The value helpers both card readers use to normalise single values.
#include <gtest/gtest.h>

#include "readers/shared/value_helpers.h"

namespace {

struct DateCase {
  const char* name;
  std::u16string source;
  std::size_t count;  // 0 here: the whole source
  int dayStart;
  std::u16string date;
};
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

class NormalizeDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(NormalizeDateTest, BuildsDayMonthYearAroundTheLastTwoFullStops) {
  const DateCase& c = GetParam();
  std::u16string out = u"stale";
  EXPECT_EQ(NormalizeDate(c.source, c.count ? c.count : c.source.size(), out), c.dayStart);
  EXPECT_EQ(out, c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeDateTest,
    ::testing::Values(DateCase{"AfterABirthplace", u"ANKARA 12.03.1985", 0, 7, u"12.03.1985"},
                      DateCase{"BlankInYearReadsAsZero", u"12.03.19 5", 0, 0, u"12.03.1905"},
                      DateCase{"LettersInDateBecomeDigits", u"I2.O3.2OI0", 0, 0, u"02.03.2000"},
                      DateCase{"MappedLetters", u"AB.QT.GZ19", 0, 0, u"48.07.0019"},
                      DateCase{"TurkishLetterIsALetterToo", u"0İ.05.2008", 0, 0, u"00.05.2008"},
                      DateCase{"OnlyTheLastTwoFullStopsCount", u"1.2.3 KAYIT 15.06.2010", 0, 12, u"15.06.2010"},
                      DateCase{"OneFullStop", u"12 03.1985", 0, -1, u""},
                      DateCase{"ThreeCharactersAfterTheLastFullStop", u"12.03.198", 0, -1, u""},
                      DateCase{"CountCutsTheYear", u"12.03.1985", 9, -1, u""},
                      DateCase{"CountBeyondTheTextIsTheWholeText", u"12.03.1985", 400, 0, u"12.03.1985"},
                      DateCase{"DayCutShortByTheStartOfTheText", u"5.06.2010", 0, 0, u"5.06.2010"},
                      DateCase{"EarlierFullStopAtTheStart", u".06.2010", 0, -1, u""},
                      DateCase{"NoFullStops", u"", 0, -1, u""}),
    [](const auto& info) { return info.param.name; });

TEST(IsMostlyDigitsTest, AtLeastOneDigitAndAtMostOneOtherCharacter) {
  struct Case {
    std::u16string value;
    bool expected;
  };
  for (const Case& c : {Case{u"123A", true}, Case{u"12AB", false}, Case{u"", false}, Case{u"A", false},
                        Case{u"7", true}, Case{u"1O5", true}, Case{u"12 34", true}, Case{u"1 2 3", false}}) {
    EXPECT_EQ(IsMostlyDigits(c.value), c.expected) << std::string(c.value.begin(), c.value.end());
  }
}

TEST(KeepLettersTest, ReadsSevenAndZeroAsLettersAndDropsTheRest) {
  EXPECT_EQ(KeepLetters(u"H0SEYİN ALİ"), u"HOSEYİNALİ");
  EXPECT_EQ(KeepLetters(u"7EYNEP-1."), u"ZEYNEP");
  EXPECT_EQ(KeepLetters(u"123"), u"");
}

TEST(KeepDigitsTest, ReadsZAndOAsDigitsAndDropsTheRest) {
  EXPECT_EQ(KeepDigits(u"1O2Z 3-4"), u"102734");
  EXPECT_EQ(KeepDigits(u"no.12"), u"12");
  EXPECT_EQ(KeepDigits(u"ABC"), u"");
}

TEST(ValueHelpersTest, HoldsDateFindsDayMonthAndFourDigitYear) {
  EXPECT_TRUE(HoldsDate(u"1.2.1999"));
  EXPECT_TRUE(HoldsDate(u"AFYONKARAH\u0130SAR - 12.12.2000"));
  EXPECT_FALSE(HoldsDate(u"123.12.2000"));
  EXPECT_FALSE(HoldsDate(u"12.123.2000"));
  EXPECT_FALSE(HoldsDate(u"12.12.20"));
  EXPECT_FALSE(HoldsDate(u"12.12.20000"));
  EXPECT_FALSE(HoldsDate(u""));
}

TEST(MendDateMarksTest, RewritesMisreadDatesInPlaceAndLeavesNumbersAlone) {
  struct Case {
    std::u16string text;
    std::u16string mended;
  };
  for (const Case& c : {
           Case{u"573288 04,07,2006\n", u"573288 04.07.2006\n"},
           Case{u"218082 01.09 1990", u"218082 01.09.1990"},
           Case{u"3438 99.11,2009", u"3438 09.11.2009"},      // round digit for the day's 0
           Case{u"707385 25.91;1998", u"707385 25.01.1998"},  // and for the month's
           Case{u"MUŞ-28:07.1954", u"MUŞ-28.07.1954"},
           Case{u"ANKARA-26.19.1955", u"ANKARA-26.10.1955"},  // and for the month's last
           Case{u"22.12.2090", u"22.12.2000"},                // a year to come
           Case{u"22.12.2016", u"22.12.2016"},
           Case{u"D\u0130YARBAKIR-24.08. 1976\n", u"D\u0130YARBAKIR-24.08.1976\n"},  // a blank beside a mark
           Case{u"24 ,08,1976", u"24.08.1976"},
           Case{u"KONYA-20..05.1959", u"KONYA-20.05.1959"},  // a doubled mark
           Case{u"13.012007", u"13.01.2007"},                // a mark lost
           Case{u"0802.2010", u"08.02.2010"},
           Case{u"0802 2010", u"0802 2010"},                      // a lost mark beside a blank
           Case{u"EREĞLİ - 20 07 1990", u"EREĞLİ - 20.07.1990"},  // blanks after a place's dash
           Case{u"EREĞLİ-20 07 1990", u"EREĞLİ-20.07.1990"},
           Case{u"08022010", u"08022010"},
           Case{u"12 11 1999", u"12 11 1999"},    // register numbers
           Case{u"44.13.1999", u"44.13.1999"},    // no day or month to be had
           Case{u"12,03,1850", u"12,03,1850"},    // no year of these cards
           Case{u"112,03,1985", u"112,03,1985"},  // digits run on
           Case{u"12,03,19851", u"12,03,19851"},
           Case{u"12.03.1985", u"12.03.1985"},
       }) {
    std::u16string text = c.text;
    EXPECT_EQ(MendDateMarks(text), c.mended) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(MendLookAlikeDigitsInDatesTest, RoundAndUprightLettersInADateBecomeDigits) {
  const struct {
    std::u16string text;
    std::u16string mended;
  } cases[] = {
      {u"Döğüm lerini Ö5.11.1949 ze", u"Döğüm lerini 05.11.1949 ze"},
      {u"1O.03.I972\n", u"10.03.1972\n"},
      {u"DENİZLİ-O1.02.1980", u"DENİZLİ-O1.02.1980"},  // a place before it: no date word
      {u"O5.13.1949", u"O5.13.1949"},                  // no month 13
      {u"A5.11.1949", u"A5.11.1949"},                  // no look-alike
      {u"OO.OO.I9", u"OO.OO.I9"},                      // too few digits to be a date
  };
  for (const auto& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(MendLookAlikeDigitsInDates(text), c.mended) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(RejoinSplitYearsTest, AYearAloneOnTheNextLineJoinsItsDayAndMonth) {
  struct Case {
    std::u16string text;
    std::u16string joined;
  };
  for (const Case& c : {
           Case{u"\u00d6ZG\u00dcR G\u00d6N\u00dcL\r\nKONYA-24.08.  \r\n   1976\r\nORH- 4272\r\n",
                u"\u00d6ZG\u00dcR G\u00d6N\u00dcL\r\nKONYA-24.08.1976\r\nORH- 4272\r\n"},
           Case{u"KONYA-24.08.\n1976", u"KONYA-24.08.1976"},
           Case{u"KONYA-24.08.\n1976 5\n", u"KONYA-24.08.\n1976 5\n"},  // more than a year below
           Case{u"KONYA-24.08\n1976\n", u"KONYA-24.08\n1976\n"},        // no day and month above
           Case{u"12 34 56\n1976\n", u"12 34 56\n1976\n"},
       }) {
    std::u16string text = c.text;
    EXPECT_EQ(RejoinSplitYears(text), c.joined) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
