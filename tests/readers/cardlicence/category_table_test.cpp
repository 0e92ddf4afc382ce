// The card-format licence's back: rows of the table of categories from page
// text, placed by the names read or by the rows the image shows, and the
// bands of ink that show them.
#include <gtest/gtest.h>

#include <leptonica/allheaders.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "readers/cardlicence/category_rows.h"
#include "readers/cardlicence/category_table.h"
#include "readers/cardlicence/table_gaps.h"
#include "readers/shared/card_sides.h"
#include "tests/support/test_support.h"

namespace {

constexpr std::size_t kRowB = 5, kRowBE = 6, kRowC1 = 7, kRowM = 0, kRowG = 16;

TEST(CategoryTable, RowsByTheNamesRead) {
  const FieldList fields = BackFieldsFromText(
      u"9. 10. 11. 12.\nM\nA1\nB. 04.09.2020 24.06.2032 01 78\nBE 01.03.2006 15.10.2028\nCl 11.12.1989 24.06.2027\n"
      u"G 1O.10.2010 1O.10.2030 OL\n");
  ASSERT_EQ(fields.size(), kCardBackFieldCount);
  EXPECT_EQ(fields[kRowB], u"04.09.2020 24.06.2032 01 78");
  EXPECT_EQ(fields[kRowBE], u"01.03.2006 15.10.2028");
  EXPECT_EQ(fields[kRowC1], u"11.12.1989 24.06.2027") << "the engine's l for the name's 1";
  EXPECT_EQ(fields[kRowG], u"10.10.2010 10.10.2030 01") << "O for 0, L for 1 in dates and codes";
  EXPECT_EQ(fields[kRowM], u"");
}

TEST(CategoryTable, LinesWithoutNamesFollowTheLastRowOrTakeTheImagesRows) {
  const std::u16string text = u"B 04.09.1998 15.10.2028\n01.03.2006 15.10.2028\n";
  FieldList fields = BackFieldsFromText(text);
  EXPECT_EQ(fields[kRowBE], u"01.03.2006 15.10.2028") << "the row after B";

  // the engine dropped every name: the image's rows place the lines
  fields = BackFieldsFromText(u"04.09.1998 15.10.2028\n\n\n01.03.2006 15.10.2028\n",
                              std::vector<std::size_t>{kRowM, kRowC1});
  EXPECT_EQ(fields[kRowM], u"04.09.1998 15.10.2028");
  EXPECT_EQ(fields[kRowC1], u"01.03.2006 15.10.2028");

  // the image shows another count of held rows: nothing is guessed
  fields = BackFieldsFromText(u"04.09.1998 15.10.2028\n", std::vector<std::size_t>{kRowM, kRowC1});
  EXPECT_EQ(fields, FieldList(kCardBackFieldCount));

  // one date only, or a date that is no date, gives no row
  fields = BackFieldsFromText(u"B 04.09.1998\nBE 31.02.2006 15.10.2028\n");
  EXPECT_EQ(fields, FieldList(kCardBackFieldCount));
}

TEST(CategoryRows, BandsOfInk) {
  const std::vector<int> profile = {0, 3, 4, 0, 5, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 6, 6, 6, 6, 0};
  const std::vector<InkBand> bands = BandsOfProfile(profile, 1, 2);
  ASSERT_EQ(bands.size(), 2u) << "rows 1-4 joined over one blank row; the lone row 9 too low";
  EXPECT_EQ(bands[0].top, 1);
  EXPECT_EQ(bands[0].bottom, 4);
  EXPECT_EQ(bands[1].top, 15);
  EXPECT_EQ(bands[1].bottom, 18);
}

// A real two-level image: seventeen name marks down the left edge under a
// column heading, value ink beside the second and the eighth.
TEST(CategoryRows, HeldRowsFromTheNamesAndTheValueInk) {
  test_support::ScopedTempFolder folder;
  const int width = 1000, pitch = 32, height = pitch * 19;
  Pix* page = pixCreate(width, height, 1);
  pixSetResolution(page, 300, 300);
  const auto ink = [&](int x, int y, int w, int h) { pixRasterop(page, x, y, w, h, PIX_SET, nullptr, 0, 0); };
  ink(40, 8, 30, 14);  // the heading "9."
  for (int row = 0; row < 17; ++row) ink(40, pitch * (row + 1) + 8, 60, 16);
  for (int row : {1, 7}) ink(250, pitch * (row + 1) + 8, 400, 16);
  ink(900, 0, 10, height);  // the card's edge down the right
  const std::string path = folder.Join("table.tif");
  ASSERT_EQ(pixWrite(path.c_str(), page, IFF_TIFF_G4), 0);
  pixDestroy(&page);

  const auto held = HeldRowsOnImage(platform::FromUtf8(path));
  ASSERT_TRUE(held);
  EXPECT_EQ(*held, (std::vector<std::size_t>{1, 7}));
  EXPECT_FALSE(HeldRowsOnImage(platform::FromUtf8(folder.Join("missing.tif"))));
}

// The table's columns brought together: wide blank runs narrowed, the print
// kept whole, the card's edge and lone specks taken for no print.
TEST(TableGaps, WideBlankRunsBetweenColumnsNarrowed) {
  test_support::ScopedTempFolder folder;
  Pix* page = pixCreate(1000, 100, 1);
  const auto ink = [&](int x, int y, int w, int h) { pixRasterop(page, x, y, w, h, PIX_SET, nullptr, 0, 0); };
  ink(50, 40, 30, 20);   // a name
  ink(300, 40, 150, 20);  // a date
  ink(470, 40, 150, 20);  // the second date, 20 columns on
  ink(800, 40, 40, 20);   // codes
  ink(700, 10, 1, 1);     // a speck
  ink(0, 0, 3, 100);      // the card's edge
  const std::string path = folder.Join("table.tif");
  ASSERT_EQ(pixWrite(path.c_str(), page, IFF_TIFF_G4), 0);
  pixDestroy(&page);

  ASSERT_TRUE(CloseColumnGaps(platform::FromUtf8(path), 40));
  Pix* closed = pixRead(path.c_str());
  ASSERT_TRUE(closed);
  // kept: 40 + 30 + 40 + 150 + 20 + 150 + 40 + 40 + 40 columns
  EXPECT_EQ(pixGetWidth(closed), 550);
  EXPECT_EQ(pixGetHeight(closed), 100);
  l_int32 count = 0;
  pixCountPixels(closed, &count, nullptr);
  EXPECT_EQ(count, (30 + 150 + 150 + 40) * 20) << "the print whole, edge and speck gone";
  pixDestroy(&closed);
  EXPECT_FALSE(CloseColumnGaps(platform::FromUtf8(folder.Join("missing.tif")), 40));
}

}  // namespace
