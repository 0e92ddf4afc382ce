// The identity number's check digits, and numbers mended by them.
#include "readers/shared/identity_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IdentityNumberTest, CheckDigits) {
  struct Case {
    std::u16string number;
    bool valid;
  } cases[] = {
      {u"10000000146", true},  {u"12345678950", true}, {u"12345678951", false}, {u"12345678940", false},
      {u"02345678950", false}, {u"1234567895", false}, {u"1234567895O", false}, {u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidIdentityNumber(c.number), c.valid);
}

TEST(IdentityNumberTest, MisreadNumbersMendedByTheirCheckDigits) {
  struct Case {
    std::u16string read, expected;
  } cases[] = {
      {u"B2v63933714", u"82263933714"},  // a look-alike and one unknown character
      {u"1234567895O", u"12345678950"},  // look-alike only
      {u"123456?8950", u"12345678950"},  // one unknown, solved
      {u"12345678950", u"12345678950"},  // already right
      {u"49304185225", u"49304185228"},  // one digit read as its look-alike, the only fit
      {u"16982837069", u"16982837060"},
      {u"90452715234", u"96452715234"},
      {u"60668250320", u""},  // several look-alikes fit: none is guessed
      {u"12345678951", u""},  // no look-alike fits
      {u"12?4567?950", u""},  // two unknowns
      {u"ABCDEFGH950", u""},  // too few digits read
      {u"1234567895", u""},   // too short
      {u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RepairedIdentityNumber(c.read), c.expected) << std::string(c.read.begin(), c.read.end());
}

TEST(IdentityNumberTest, FirstMendableWordOfAPageIsFound) {
  const std::u16string text = u"KAYA 1234\r\nNO B2v63933714 X\n12345678950";
  const auto mended = FindMendedIdentityNumber(text);
  ASSERT_TRUE(mended);
  EXPECT_EQ(text.substr(mended->start, mended->length), u"B2v63933714");
  EXPECT_EQ(mended->number, u"82263933714");
  EXPECT_FALSE(FindMendedIdentityNumber(u"KAYA 1234\nFATMA"));
}

}  // namespace
