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

}  // namespace
