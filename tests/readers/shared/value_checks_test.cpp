// Dates, numbers and closed sets checked by what they are.
#include "readers/shared/value_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(ValueChecksTest, CalendarDates) {
  struct Case {
    int day, month, year;
    bool real;
  } cases[] = {
      {29, 2, 2000, true},  {29, 2, 1900, false}, {29, 2, 1976, true},  {29, 2, 1977, false},
      {31, 4, 1980, false}, {30, 4, 1980, true},  {31, 12, 2099, true}, {1, 1, 1899, false},
      {0, 5, 1980, false},  {5, 0, 1980, false},  {5, 13, 1980, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsCalendarDate(c.day, c.month, c.year), c.real) << c.day << "." << c.month << "." << c.year;
}

TEST(ValueChecksTest, DatesReadWithBlanksAndMarksComeBackAsPrinted) {
  struct Case {
    std::u16string read, expected;
  } cases[] = {
      {u"10.12.1976", u"10.12.1976"},
      {u"10 . 12 .1976", u"10.12.1976"},        // typewriter blanks
      {u"1 0 . 1 2 . 1 9 7 6", u"10.12.1976"},  // letter-spaced
      {u"10,12.1976", u"10.12.1976"},           // misread marks
      {u"10:12;1976", u"10.12.1976"},
      {u"20..05.1959", u"20.05.1959"},  // a doubled mark
      {u"13.012007", u"13.01.2007"},    // one mark lost
      {u"10 12.1976", u"10.12.1976"},
      {u"1O.12.1976", u"10.12.1976"},     // a letter for a digit
      {u"- 24.02.1981.", u"24.02.1981"},  // marks at the ends
      {u"0 .2 .0197", u""},               // digits lost: never guessed
      {u"5 .1 .0198", u""},
      {u"0.0..0000", u""},
      {u"10.12.19761", u""},  // a digit too many
      {u"10 12 1976", u""},   // numbers side by side
      {u"1.012.1976", u""},   // a mark inside the day
      {u"31.04.1980", u""},   // no such day
      {u"10.13.1976", u""},
      {u"1O.I2.I976", u""},       // three letters for digits
      {u"10.12.1976 KAYA", u""},  // a word beside it
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckedDate(c.read), c.expected) << Ascii(c.read);
}

TEST(ValueChecksTest, DateFoundInALineAtWordEdges) {
  struct Case {
    std::u16string line;
    std::size_t start;
    std::u16string date;  // empty: none found
  } cases[] = {
      {u"420759 10.12.1976", 7, u"10.12.1976"},
      {u"MUŞ-28.07.1954", 4, u"28.07.1954"},
      {u"4 2 0 1 0 . 1 2 . 1 9 7 6", 6, u"10.12.1976"},  // letter-spaced, after a number
      {u"510.12.1976", 0, u""},                          // a digit joined to the day
      {u"10.12.19761", 0, u""},
      {u"0 .2 .0197 X", 0, u""},
      {u"", 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Ascii(c.line));
    const auto found = FindCheckedDate(c.line);
    ASSERT_EQ(found.has_value(), !c.date.empty());
    if (!found) continue;
    EXPECT_EQ(found->start, c.start);
    EXPECT_EQ(found->date, c.date);
    EXPECT_EQ(CheckedDate(c.line.substr(found->start, found->length)), c.date);
  }
}

TEST(ValueChecksTest, NumbersAreDigitsOnly) {
  struct Case {
    std::u16string read;
    std::size_t fewest, most;
    std::u16string expected;
  } cases[] = {
      {u"863", 1, 4, u"863"},
      {u" 7589 ", 1, 5, u"7589"},
      {u"8 6 3", 1, 4, u"863"},  // letter-spaced
      {u"863 4", 1, 5, u""},     // two numbers
      {u"NO863", 1, 5, u""},     // label left in the value
      {u"1O5", 1, 5, u""},       // a letter for a digit
      {u"983583", 6, 6, u"983583"},
      {u"93583", 6, 6, u""},  // a digit lost
      {u"", 1, 5, u""},
      {u"   ", 0, 5, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckedNumber(c.read, c.fewest, c.most), c.expected) << Ascii(c.read);
}

TEST(ValueChecksTest, ClosedSetsByTheirMembers) {
  struct Case {
    ClosedSet set;
    std::u16string value;
    bool member;
  } cases[] = {
      {ClosedSet::kMaritalStatus, u"EVLİ", true},
      {ClosedSet::kMaritalStatus, u"BEKAR", true},
      {ClosedSet::kMaritalStatus, u"EVLI", false},  // a lost mark is a misreading
      {ClosedSet::kMaritalStatus, u"", false},
      {ClosedSet::kReligion, u"İSLAM", true},
      {ClosedSet::kReligion, u"ISLAM", false},
      {ClosedSet::kIssueReason, u"DEĞİŞİKLİK", true},
      {ClosedSet::kIssueReason, u"NÜFUS CÜZDANI KAYIP", true},  // several of its words
      {ClosedSet::kIssueReason, u"RİZE DEĞİŞİKLİK", false},
      {ClosedSet::kIssueReason, u"", false},
      {ClosedSet::kBloodGroup, u"0RH+", true},
      {ClosedSet::kBloodGroup, u"ABRH-", true},
      {ClosedSet::kBloodGroup, u"ORH+", false},  // the letter O is not printed
      {ClosedSet::kBloodGroup, u"A RH+", false},
      {ClosedSet::kLicenceClass, u"B", true},
      {ClosedSet::kLicenceClass, u"C1E", true},
      {ClosedSet::kLicenceClass, u"H", true},  // older licences
      {ClosedSet::kLicenceClass, u"K", false},
      {ClosedSet::kLicenceClass, u"b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsClosedSetValue(c.set, c.value), c.member) << Ascii(c.value);
}

TEST(ValueChecksTest, BloodGroupGetsItsPrintedDigitZero) {
  struct Case {
    std::u16string read, expected;
  } cases[] = {
      {u"ORH+", u"0RH+"}, {u"oRH-", u"0RH-"}, {u"0RH+", u"0RH+"}, {u"ABRH+", u"ABRH+"},
      {u"RH", u""},       {u"ORH", u""},      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(BloodGroupAsPrinted(c.read), c.expected) << Ascii(c.read);
}

}  // namespace
