// An identity front whose number was not read whole still gives the values
// the engine did read, by their shape and printed order.
#include "readers/citizencard/id_front_values_by_order.h"

#include <gtest/gtest.h>

#include "readers/shared/card_sides.h"
#include "tests/support/field_values.h"

namespace {

using test_support::Utf8Values;

TEST(IdFrontValuesByOrderTest, NamesPlaceAndDatesByTheirOrderWithoutTheNumber) {
  FieldList fields(kIdFrontFieldCount);
  FillIdFrontValuesByOrder(u"S30 290791\n\n1902841 o 1\n\nŞAHİN\n\nŞÜKRAN\nABDULLAH\nİREM\nÇAN 12.01.1957\n", fields);
  EXPECT_EQ(Utf8Values(fields), (std::vector<std::string>{"S30", "290791", "", "ŞAHİN", "ŞÜKRAN", "ABDULLAH", "İREM",
                                                          "ÇAN", "12.01.1957"}));
}

TEST(IdFrontValuesByOrderTest, BirthplaceUnderAnOlderNameAndItsDateOnTheNextLine) {
  FieldList fields(kIdFrontFieldCount);
  // Since renamed "EYÜPSULTAN"; the cards of the day print "EYÜP".
  FillIdFrontValuesByOrder(u"F20\n924204\n52171958772\nYALÇIN\nÇİĞDEM ŞÜKRAN\nBÜLENT\nSÜHEYLA\nEYÜP\n23.05.1952\n", fields);
  EXPECT_EQ(fields[kIdFrontBirthplace], u"EYÜP");
  EXPECT_EQ(fields[kIdFrontDateOfBirth], u"23.05.1952");
}

TEST(IdFrontValuesByOrderTest, ReadValuesStayAndNothingComesWithoutFourNameLines) {
  FieldList fields(kIdFrontFieldCount);
  fields[kIdFrontSurname] = u"ŞAHİNER";
  FillIdFrontValuesByOrder(u"ŞAHİN\nŞÜKRAN\nABDULLAH\nİREM\nA1 2.01.1957\n", fields);
  EXPECT_EQ(Utf8Values(fields), (std::vector<std::string>{"", "", "", "ŞAHİNER", "ŞÜKRAN", "ABDULLAH", "İREM", "", ""}))
      << "no place's words, no whole date";

  FieldList none(kIdFrontFieldCount);
  FillIdFrontValuesByOrder(u"ŞAHİN\nŞÜKRAN 1957\nABDULLAH\nİREM\nÇAN 12.01.1957\n", none);
  EXPECT_EQ(Utf8Values(none), std::vector<std::string>(kIdFrontFieldCount, ""));
}

}  // namespace
