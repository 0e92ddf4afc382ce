// CImageSkew on small scans drawn in the test: where the trimming cuts, how
// the angle search straightens and which way the quarter turn goes.
#include "plumbline/image_skew.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text.h"
#include "test_images.h"
#include "tests/support/scoped_machine_root.h"
#include "tests/support/scoped_temp_folder.h"
#include "tests/support/test_files.h"

using namespace plumbline_test;

namespace {

// An identity card scanned at 300 dpi: 85.6 x 54 mm.
constexpr int kCardWidth = 1011;
constexpr int kCardHeight = 638;

class ImageSkewTest : public ::testing::Test {
 protected:
  test_support::ScopedMachineRoot root_;
};

// A 200 x 120 scan: dark all round, a light card in columns 30..169 and
// rows 20..99 from the top.
std::unique_ptr<CkrvImage> CardInDarkFrame() {
  auto scan = MakeImage(200, 120, kScannerDark);
  FillBox(*scan, 30, 20, 140, 80, kCardLight);
  return scan;
}

TEST_F(ImageSkewTest, CutEdgesCutsAtTheFirstChangeFromEachDarkSide) {
  auto scan = CardInDarkFrame();
  CImageSkew skew(scan.get());
  ASSERT_EQ(skew.AutoCutEdge(), 1);
  // Left and lower edges are the last dark line (kept); upper and right
  // edges are the last card line, and the crop's exclusive right and its
  // top at h - c drop one more line: columns 29..168, rows 21..100.
  EXPECT_EQ(scan->GetWidth(), 140u);
  EXPECT_EQ(scan->GetHeight(), 80u);
  EXPECT_TRUE(IsDarkFromTop(*scan, 0, 40));     // column 29
  EXPECT_FALSE(IsDarkFromTop(*scan, 1, 40));    // column 30
  EXPECT_FALSE(IsDarkFromTop(*scan, 139, 40));  // column 168
  EXPECT_FALSE(IsDarkFromTop(*scan, 70, 0));    // row 21
  EXPECT_FALSE(IsDarkFromTop(*scan, 70, 78));   // row 99
  EXPECT_TRUE(IsDarkFromTop(*scan, 70, 79));    // row 100
}

TEST_F(ImageSkewTest, CutEdgesOnImagesWithoutDarkMarginOrWithoutCard) {
  // No dark line at the edges: left 0, top 1, right w - 1, bottom h.
  auto plain = MakeImage(50, 40, kCardLight);
  EXPECT_EQ(CImageSkew(plain.get()).AutoCutEdge(), 1);
  EXPECT_EQ(plain->GetWidth(), 49u);
  EXPECT_EQ(plain->GetHeight(), 39u);

  // Entirely dark: every line is full, nothing changes.
  auto dark = MakeImage(50, 40, kScannerDark);
  auto before = MakeImage(50, 40, kScannerDark);
  EXPECT_EQ(CImageSkew(dark.get()).AutoCutEdge(), 0);
  EXPECT_TRUE(SamePixels(*dark, *before));
}

TEST_F(ImageSkewTest, BadImagesGiveZeroAndStayAsTheyWere) {
  CImageSkew none(nullptr);
  EXPECT_EQ(none.AutoCutEdge(), 0);
  EXPECT_EQ(none.AutoSkew(0, 1), 0);

  CkrvImage empty;  // not valid: not kept
  CImageSkew invalid(&empty);
  EXPECT_EQ(invalid.AutoCutEdge(), 0);
  EXPECT_EQ(invalid.AutoSkew(2, 1), 0);

  // One pixel wide or high: no crop to nothing, no turn.
  for (auto size : {std::pair{1, 40}, std::pair{40, 1}, std::pair{1, 1}}) {
    auto thin = MakeImage(size.first, size.second, kCardLight);
    FillBox(*thin, 0, 0, 1, 1, kInk);
    auto before = MakeImage(size.first, size.second, kCardLight);
    FillBox(*before, 0, 0, 1, 1, kInk);
    CImageSkew skew(thin.get());
    for (int mode : {0, 1, 2, 3}) {
      EXPECT_EQ(skew.AutoCutEdge(), 0);
      EXPECT_EQ(skew.AutoSkew(mode, 1), 0) << size.first << "x" << size.second << " mode " << mode;
      EXPECT_TRUE(SamePixels(*thin, *before)) << size.first << "x" << size.second << " mode " << mode;
    }
  }
}

TEST_F(ImageSkewTest, MissingFileLoadsNothingAndSavesNothing) {
  test_support::ScopedTempFolder folder;
  const std::string out = folder.Join("trimmed.bmp");
  CImageSkew skew(nullptr);
  EXPECT_EQ(skew.LoadImageW(platform::FromUtf8(folder.Join("missing.bmp")).c_str()), 0);
  EXPECT_EQ(skew.AutoCutEdge(), 0);
  EXPECT_EQ(skew.SaveImageToFile(platform::FromUtf8(out).c_str()), 0);
  EXPECT_FALSE(test_support::FileExists(out));
}

TEST_F(ImageSkewTest, LoadTrimAndSaveRoundTrip) {
  test_support::ScopedTempFolder folder;
  const std::string in = folder.Join("20080808F.bmp");
  const std::string out = folder.Join("trimmed.bmp");
  ASSERT_TRUE(CardInDarkFrame()->Save(platform::FromUtf8(in).c_str()));
  CImageSkew skew(nullptr);
  ASSERT_EQ(skew.LoadImageW(platform::FromUtf8(in).c_str()), 1);
  EXPECT_EQ(skew.AutoCutEdge(), 1);
  ASSERT_EQ(skew.SaveImageToFile(platform::FromUtf8(out).c_str()), 1);
  CkrvImage saved;
  ASSERT_TRUE(saved.Load(platform::FromUtf8(out).c_str()));
  EXPECT_EQ(saved.GetWidth(), 140u);
  EXPECT_EQ(saved.GetHeight(), 80u);
}

struct SkewCase {
  double degrees;
  int mode;
  bool landscapeAfter;
};

class SearchSkewTest : public ImageSkewTest, public ::testing::WithParamInterface<SkewCase> {};

// A landscape card turned by a few degrees comes back straight to within
// half a degree; mode 1 then stands it on its side, modes 0 and 3 do not.
TEST_P(SearchSkewTest, StraightensTheCardAndAddsTheQuarterTurnByMode) {
  const SkewCase c = GetParam();
  auto scan = SkewedCardOnDark(kCardWidth, kCardHeight, c.degrees, 30);
  ASSERT_EQ(CImageSkew(scan.get()).AutoSkew(c.mode, 0), 1);
  const bool landscape = scan->GetWidth() > scan->GetHeight();
  EXPECT_EQ(landscape, c.landscapeAfter) << scan->GetWidth() << "x" << scan->GetHeight();
  if (landscape) {
    EXPECT_NEAR(TopEdgeSlopeDegrees(*scan), 0.0, 0.5);
    // Trimmed to the card: about its size, not the scan's.
    EXPECT_NEAR(scan->GetWidth(), kCardWidth, 12.0);
    EXPECT_NEAR(scan->GetHeight(), kCardHeight, 12.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, SearchSkewTest,
                         ::testing::Values(SkewCase{4.0, 3, true}, SkewCase{-3.0, 3, true}, SkewCase{7.5, 0, true},
                                           SkewCase{-6.0, 0, true}, SkewCase{2.0, 1, false}));

TEST_F(ImageSkewTest, QuarterTurnIsAntiClockwise) {
  // Straight landscape card with its mark near the top-left corner; mode 1
  // turns it by -90 degrees, which brings the mark to the lower left.
  auto scan = SkewedCardOnDark(kCardWidth, kCardHeight, 0.0, 30);
  ASSERT_EQ(CImageSkew(scan.get()).AutoSkew(1, 0), 1);
  ASSERT_LT(scan->GetWidth(), scan->GetHeight());
  const int w = static_cast<int>(scan->GetWidth());
  const int h = static_cast<int>(scan->GetHeight());
  // After the turn the mark sits within the left fifth and the lower fifth.
  int markPixels = 0;
  for (int top = h * 4 / 5; top < h; ++top) {
    for (int x = 0; x < w / 5; ++x) markPixels += IsDarkFromTop(*scan, x, top);
  }
  EXPECT_GT(markPixels, 1000);
}

TEST_F(ImageSkewTest, PortraitCardIsLaidDownInModeZero) {
  auto card = SkewedCardOnDark(kCardWidth, kCardHeight, 3.0, 30);
  ASSERT_TRUE(card->RotateFast(90.0f));  // a portrait scan
  ASSERT_EQ(CImageSkew(card.get()).AutoSkew(0, 0), 1);
  EXPECT_GT(card->GetWidth(), card->GetHeight());
  EXPECT_NEAR(TopEdgeSlopeDegrees(*card), 0.0, 0.5);
}

TEST_F(ImageSkewTest, SlopeSkewOnAStraightCardTurnsNothingAndCropsToTheDarkLines) {
  // The rows next to the lower edge change by 0: no turn. The crop runs
  // from the first wholly dark column left of the middle to the first right
  // of it, and between the first wholly dark rows below and above.
  auto scan = CardInDarkFrame();
  ASSERT_EQ(CImageSkew(scan.get()).AutoSkew(2, 0), 1);
  // Dark columns 29 and 170, dark rows 100 and 19 from the top: columns
  // 29..169, rows 20..100.
  EXPECT_EQ(scan->GetWidth(), 141u);
  EXPECT_EQ(scan->GetHeight(), 81u);
  EXPECT_TRUE(IsDarkFromTop(*scan, 0, 40));
  EXPECT_FALSE(IsDarkFromTop(*scan, 140, 40));
  EXPECT_FALSE(IsDarkFromTop(*scan, 70, 0));
  EXPECT_TRUE(IsDarkFromTop(*scan, 70, 80));
}

TEST_F(ImageSkewTest, SlopeSkewStraightensASlightlyTurnedCardEitherWay) {
  // Below about 3 degrees the top rows widen by more than 20 pixels a row
  // and the slope is read over two rows; the second measure on the turned
  // copy settles the direction.
  for (double degrees : {2.0, -1.5}) {
    auto scan = SkewedCardOnDark(kCardWidth, kCardHeight, degrees, 30);
    ASSERT_EQ(CImageSkew(scan.get()).AutoSkew(2, 0), 1);
    EXPECT_NEAR(TopEdgeSlopeDegrees(*scan), 0.0, 0.5) << degrees;
  }
}

TEST_F(ImageSkewTest, TrimSwitchCropsWhereTheSteppedWalkStops) {
  // A light 101 x 101 image, its lower left darkened in steps: columns 0..7
  // over the lowest 50 rows, columns 8..15 over the lowest 20. SlopeSkew
  // finds no dark line and drops the top row and right column (100 x 100);
  // the walk then stops at column 24 from the left (counts 50, 20, 0, 0),
  // at 91 from the right, and at rows 91 and 8 from the bottom.
  auto image = MakeImage(101, 101, kCardLight);
  FillBox(*image, 0, 51, 8, 50, kInk);
  FillBox(*image, 8, 81, 8, 20, kInk);
  ASSERT_EQ(CImageSkew(image.get()).AutoSkew(2, 1), 1);
  EXPECT_EQ(image->GetWidth(), 91u - 24u);
  EXPECT_EQ(image->GetHeight(), 92u - 9u);
}

}  // namespace
