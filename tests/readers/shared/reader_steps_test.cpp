// Which values a further reading may replace besides the misfits: those the
// first reading put one field off.
#include "readers/shared/reader_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DisplacedFieldsTest, ValuesOneFieldOffAreDisplacedSharedValuesAreNot) {
  const struct {
    FieldList first;
    FieldList again;
    std::vector<std::size_t> displaced;
  } cases[] = {
      // A scrap took the province's line: every place moved one field down.
      {{u"H", u"GAZİANTEP", u"İSLAHİYE"}, {u"GAZİANTEP", u"İSLAHİYE", u"FEVZİÇAKMAK"}, {1, 2}},
      // The province is the place of issue as well, in both readings.
      {{u"GAZİANTEP", u"İSLAHİYE", u"GAZİANTEP"}, {u"GAZİANTEP", u"İSLAHİYE", u"GAZİANTEP"}, {}},
      // Two numbers alike, one misread in the further reading.
      {{u"7", u"7", u"12"}, {u"7", u"1", u"12"}, {}},
      {{u"", u"ANKARA"}, {u"ANKARA", u""}, {1}},  // moved down one field; the empty field is not displaced
  };
  for (const auto& c : cases) EXPECT_EQ(DisplacedFields(c.first, c.again), c.displaced);
}

// The further reading lost the surname's line and counted every name after
// it one field up; the first reading's surname shows nowhere in it.
TEST(AlignedToFirstTest, NamesTheFurtherReadingCountedOneUpMoveBackDown) {
  const SideSchema& front = SchemaOf(CardSide::kIdFront);
  const FieldList first = {u"S78", u"727217", u"52402923210", u"SÖNMEZ", u"CÜNEYT", u"", u"", u"", u"22.11.1977"};
  const struct {
    FieldList again;
    FieldList aligned;
  } cases[] = {
      {{u"S78", u"727217", u"52402923210", u"CÜNEYT", u"İBRAHİM", u"ÖZLEM", u"", u"KAMAN", u"22.11.1977"},
       {u"S78", u"727217", u"52402923210", u"", u"CÜNEYT", u"İBRAHİM", u"ÖZLEM", u"KAMAN", u"22.11.1977"}},
      // The same values in the same fields: nothing moves.
      {{u"S78", u"727217", u"52402923210", u"SÖNMEZ", u"CÜNEYT", u"İBRAHİM", u"ÖZLEM", u"KAMAN", u"22.11.1977"},
       {u"S78", u"727217", u"52402923210", u"SÖNMEZ", u"CÜNEYT", u"İBRAHİM", u"ÖZLEM", u"KAMAN", u"22.11.1977"}},
      // The first reading's surname shows in the further reading: it read
      // both lines, so nothing says it lost one.
      {{u"S78", u"727217", u"52402923210", u"CÜNEYT", u"SÖNMEZ", u"", u"", u"KAMAN", u"22.11.1977"},
       {u"S78", u"727217", u"52402923210", u"CÜNEYT", u"SÖNMEZ", u"", u"", u"KAMAN", u"22.11.1977"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AlignedToFirst(first, c.again, front), c.aligned);
  // A first reading whose field failed (a scrap) is the one that counted off.
  const FieldList scrap = {u"S78", u"727217", u"52402923210", u"Ş", u"CÜNEYT", u"", u"", u"", u""};
  EXPECT_EQ(AlignedToFirst(scrap, cases[0].again, front), cases[0].again);
}

}  // namespace
