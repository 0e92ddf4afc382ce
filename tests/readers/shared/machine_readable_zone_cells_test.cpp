// Where a zone line's cells stand, and OCR-B's shapes, on marks and
// drawn characters.
#include "readers/shared/machine_readable_zone_cells.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/pix_ptr.h"

namespace {

constexpr double kPitch = 30;

// Thirty marks of a line at the pitch from x = 100, rows 10 to 40, less
// those in `missing`.
std::vector<InkBox> LineMarks(std::vector<int> missing = {}) {
  std::vector<InkBox> marks;
  for (int cell = 0; cell < kZoneLineCells; ++cell) {
    if (std::find(missing.begin(), missing.end(), cell) != missing.end()) continue;
    const int centre = 100 + static_cast<int>(cell * kPitch);
    marks.push_back({centre - 9, 10, centre + 9, 40});
  }
  return marks;
}

TEST(ZoneCellsTest, CellsFittedToMostMarksWhateverStandsBesideTheLine) {
  struct Case {
    const char* what;
    std::vector<InkBox> extra;
    std::vector<int> missing;
  };
  const Case cases[] = {
      {"the line alone", {}, {}},
      {"a speck left of the line", {{40, 15, 52, 38}}, {}},
      {"print right of the line and a speck left", {{1020, 12, 1034, 40}, {30, 15, 44, 38}}, {}},
      {"inner cells without ink", {{50, 15, 60, 38}}, {4, 11, 12}},
  };
  for (const Case& c : cases) {
    std::vector<InkBox> marks = LineMarks(c.missing);
    marks.insert(marks.end(), c.extra.begin(), c.extra.end());
    std::sort(marks.begin(), marks.end(), [](const InkBox& a, const InkBox& b) { return a.left < b.left; });
    const std::optional<ZoneLineCells> cells = CellsOfLine(marks, 5, 45, kPitch);
    ASSERT_TRUE(cells) << c.what;
    EXPECT_NEAR(cells->firstCentre, 100, 0.5) << c.what;
    EXPECT_NEAR(cells->pitch, kPitch, 0.1) << c.what;
    EXPECT_EQ(cells->CellOf(100 + 17 * kPitch), 17) << c.what;
  }
}

TEST(ZoneCellsTest, NoCellsWithoutTwoMarksAtThePitch) {
  EXPECT_FALSE(CellsOfLine({}, 5, 45, kPitch));
  EXPECT_FALSE(CellsOfLine(LineMarks(), 5, 45, kPitch * 2));      // printed at another pitch
  EXPECT_FALSE(CellsOfLine(LineMarks(), 100, 140, kPitch));       // marks of another line
}

// A 20 x 28 character drawn in a fresh two-level image.
struct DrawnCharacter {
  platform::PixPtr image{pixCreate(40, 40, 1)};
  InkBox mark{10, 6, 30, 34};
  void Ink(int left, int top, int width, int height) {
    pixRasterop(image.get(), mark.left + left, mark.top + top, width, height, PIX_SET, nullptr, 0, 0);
  }
};

TEST(ZoneCellsTest, EToldFromIByWhereItsStemStands) {
  DrawnCharacter e;  // stem at the left, three arms
  e.Ink(0, 0, 4, 28);
  e.Ink(0, 0, 20, 3);
  e.Ink(0, 12, 17, 3);
  e.Ink(0, 25, 20, 3);
  EXPECT_EQ(ShapeChecked(e.image.get(), e.mark, u'I'), u'E');

  DrawnCharacter i;  // stem in the middle, bars at head and foot
  i.Ink(8, 0, 4, 28);
  i.Ink(0, 0, 20, 3);
  i.Ink(0, 25, 20, 3);
  EXPECT_EQ(ShapeChecked(i.image.get(), i.mark, u'E'), u'I');
  i.Ink(16, 13, 3, 2);  // a speck beside its waist is no arm
  EXPECT_EQ(ShapeChecked(i.image.get(), i.mark, u'E'), u'I');
}

}  // namespace
