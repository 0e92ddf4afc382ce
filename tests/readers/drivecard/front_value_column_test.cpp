// Label print in a column of its own goes from a licence front's field lines;
// values and lines without a column gap stay.
#include "readers/drivecard/front_value_column.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

TEST(KeepValueColumnTest, KeepsWhatFollowsTheColumnGap) {
  const struct {
    std::u16string text;
    std::u16string kept;
  } cases[] = {
      {u"ALNAN                                İLHAN\n", u"İLHAN\n"},
      {u"BL NDE NUEER                         339593\r\n", u"339593\r\n"},
      {u"    WS                               GÖKÇE", u"GÖKÇE"},
      // Narrow gaps are a value's own, or too near to tell.
      {u"KULLARDIZI   SA vi   GÖZLÜK\n", u"KULLARDIZI   SA vi   GÖZLÜK\n"},
      {u"        RİZE PAZAR\n", u"        RİZE PAZAR\n"},
      // Nothing of a value after the gap: the line is left to the other rules.
      {u"İLHAN                  ..\n", u"İLHAN                  ..\n"},
  };
  for (const auto& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(KeepValueColumn(text)), platform::ToUtf8(c.kept));
  }
}

}  // namespace
