// Label print in a column of its own goes from a licence front's field lines;
// values and lines without a column gap stay.
#include "readers/drivecard/front_value_column.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

TEST(KeepValueColumnTest, KeepsWhatStartsAtTheValueColumn) {
  std::u16string page =
      u"ALNAN                                İLHAN\n"
      u"    WS                               GÖKÇE\r\n"
      u"                         ar          KONYA-EREĞLİ\n"
      u"BL NDE NUEER                          339593\n"
      // A letter-spaced face's own wide blank, far from the column.
      u"                                     HASAN       SELÇUK\n"
      // Label print of the devices line goes too.
      u"KULLARDIZI   SA vi                   GÖZLÜK\n"
      // Nothing of a value after the gap: the line is left to the other rules.
      u"İLHAN                                ..\n";
  EXPECT_EQ(platform::ToUtf8(KeepValueColumn(page)),
            "İLHAN\nGÖKÇE\r\nKONYA-EREĞLİ\n339593\n                                     HASAN       SELÇUK\n"
            "GÖZLÜK\nİLHAN                                ..\n");
  // Two lines agreeing by chance are no column (labels on their values' lines).
  std::u16string colon = u"si   Name   MEHMET        SÜLEYMAN\nVer Tarihi Dateot hu      11.01.2009\n";
  EXPECT_EQ(platform::ToUtf8(KeepValueColumn(colon)),
            "si   Name   MEHMET        SÜLEYMAN\nVer Tarihi Dateot hu      11.01.2009\n");
}

}  // namespace
