// Values the engine put on lines of their own come back onto the lines the
// back's extractor counts.
#include "readers/shared/value_line_joins.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

struct JoinCase {
  std::u16string text;
  std::u16string expected;
};

TEST(ValueLineJoinsTest, RegisterNumbersOnTheirOwnLinesBecomeOneLine) {
  const JoinCase cases[] = {
      {u"GÖKÇEDERE KÖYÜ\n 257\n1241\n116\nŞEHİTKAMİL\n", u"GÖKÇEDERE KÖYÜ\n257 1241 116\nŞEHİTKAMİL\n"},
      {u"863 4 7589\nÇINAR\n", u"863 4 7589\nÇINAR\n"},  // already one line: untouched
      {u"1\n2\n3\n4\n", u"1\n2\n3\n4\n"},                // four numbers are no register
      {u"257\n1241\nÇINAR\n", u"257\n1241\nÇINAR\n"},
  };
  for (const JoinCase& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(JoinRegisterNumberLines(text)), platform::ToUtf8(c.expected));
  }
}

TEST(ValueLineJoinsTest, ARegistrationNumberAloneGoesBeforeItsDate) {
  const JoinCase cases[] = {
      {u"ŞEHİTKAMİL YENİLEME\n6407\n16.09.2004\n", u"ŞEHİTKAMİL YENİLEME\n6407 16.09.2004\n"},
      {u"6407 16.09.2004\n", u"6407 16.09.2004\n"},
      {u"6407\nNÜFUS 16.09.2004\n", u"6407\nNÜFUS 16.09.2004\n"},  // the date does not start the line
  };
  for (const JoinCase& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(JoinRegistrationToDateLine(text)), platform::ToUtf8(c.expected));
  }
}

TEST(ValueLineJoinsTest, ParentsOnLinesOfTheirOwnBecomeOneLine) {
  const JoinCase cases[] = {
      {u"22 219 106\nHÜSEYİN\nMÜNEVVER\nAĞRI-23.02.1983\n", u"22 219 106\nHÜSEYİN MÜNEVVER\nAĞRI-23.02.1983\n"},
      {u"374 2397 114\nSELÇUK ZEYNEP\nSİVRİHİSAR - 12.10.1961\n",
       u"374 2397 114\nSELÇUK ZEYNEP\nSİVRİHİSAR - 12.10.1961\n"},
      {u"22 219 106\nHÜSEYİN\nMÜNEVVER\n0RH+\n", u"22 219 106\nHÜSEYİN\nMÜNEVVER\n0RH+\n"},  // no date after them
      // The place of birth on a line of its own, its date on the next.
      {u"12 34 56\nHASAN AYŞE\nKONAK\n- 01.01.1980\n", u"12 34 56\nHASAN AYŞE\nKONAK\n- 01.01.1980\n"},
  };
  for (const JoinCase& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(JoinParentNameLines(text)), platform::ToUtf8(c.expected));
  }
}

TEST(ValueLineJoinsTest, APlaceOfBirthAloneGoesBeforeItsDate) {
  const JoinCase cases[] = {
      {u"ERDOĞAN\nASLI\nKARŞIYAKA\n - 25.08.1992\nARH+\n", u"ERDOĞAN\nASLI\nKARŞIYAKA - 25.08.1992\nARH+\n"},
      {u"BURSA GEMLİK\n-25.08.1992\n", u"BURSA GEMLİK -25.08.1992\n"},  // a listed place of two words
      {u"HASAN AYŞE\n- 01.01.1980\n", u"HASAN AYŞE\n- 01.01.1980\n"},  // two names are no place
      {u"KONAK\n0342 01.01.1980\n", u"KONAK\n0342 01.01.1980\n"},      // a number before the date
  };
  for (const JoinCase& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(JoinBirthPlaceToDateLine(text)), platform::ToUtf8(c.expected));
  }
}

TEST(ValueLineJoinsTest, AnIssuerCodeAloneFollowsTheBloodGroup) {
  const JoinCase cases[] = {
      {u"AĞRI-23.02.1983\n0RH+\n0342\n", u"AĞRI-23.02.1983\n0RH+ 0342\n"},
      {u"BRH+ 1692\n", u"BRH+ 1692\n"},
      {u"RİZE\n0342\n", u"RİZE\n0342\n"},  // no blood group before it
  };
  for (const JoinCase& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(JoinIssuerToBloodGroupLine(text)), platform::ToUtf8(c.expected));
  }
}

TEST(ValueLineJoinsTest, AReasonOfIssueAloneFollowsItsPlace) {
  const JoinCase cases[] = {
      {u"257 1241 116\nŞEHİTKAMİL\nYENİLEME\n6407\n", u"257 1241 116\nŞEHİTKAMİL YENİLEME\n6407\n"},
      {u"ÇINAR ÇOĞALTMA\n54628\n", u"ÇINAR ÇOĞALTMA\n54628\n"},    // already together
      {u"257 1241 116\nYENİLEME\n", u"257 1241 116\nYENİLEME\n"},  // no place before it
  };
  for (const JoinCase& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(JoinIssueReasonLine(text)), platform::ToUtf8(c.expected));
  }
}

}  // namespace
