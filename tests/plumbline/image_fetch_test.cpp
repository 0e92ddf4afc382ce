// CImageFetch and CImageTurnLevel on pages drawn in the test: which blocks
// are found, merged and split, and when a page is turned.
#include "plumbline/image_fetch.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "plumbline/image_turn_level.h"
#include "test_images.h"
#include "tests/support/scoped_machine_root.h"

using namespace plumbline_test;

namespace {

constexpr int kPageWidth = 400;
constexpr int kPageHeight = 300;

class ImageFetchTest : public ::testing::Test {
 protected:
  test_support::ScopedMachineRoot root_;
};

// Words 20 pixels wide with gaps of 8 along a line (rows from the top).
void DrawWords(CkrvImage& page, int left, int top, int width, int height) {
  for (int x = left; x < left + width; x += 28) FillBox(page, x, top, std::min(20, left + width - x), height, kInk);
}

std::vector<_tagImgTxtRc> Regions(CkrvImage& page) {
  std::list<_tagImgTxtRc> found;
  EXPECT_EQ(CImageFetch(&page).GetContent(&found), 1);
  return {found.begin(), found.end()};
}

TEST_F(ImageFetchTest, BadInputGivesZeroAndAnEmptyList) {
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  EXPECT_EQ(CImageFetch(page.get()).GetContent(nullptr), 0);
  std::list<_tagImgTxtRc> found{_tagImgTxtRc{1, 2, 3, 4, 0}};
  EXPECT_EQ(CImageFetch(nullptr).GetContent(&found), 0);
  EXPECT_TRUE(found.empty());
  CkrvImage empty;
  EXPECT_EQ(CImageTurnLevel(&empty, nullptr).TurnLevel(), 0);
  EXPECT_EQ(CImageTurnLevel(nullptr, nullptr).TurnLevel(), 0);
  // One pixel wide: searched, nothing found.
  auto thin = MakeImage(1, 50, kInk);
  EXPECT_TRUE(Regions(*thin).empty());
}

TEST_F(ImageFetchTest, BlankPageHasNoRegionsAndIsNotTurned) {
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  FillBox(*page, 0, 0, 1, 1, kInk);  // one dot, so a turn would show
  auto before = MakeImage(kPageWidth, kPageHeight, kWhite);
  FillBox(*before, 0, 0, 1, 1, kInk);
  EXPECT_TRUE(Regions(*page).empty());
  std::list<_tagImgTxtRc> callers{_tagImgTxtRc{1, 2, 3, 4, 0}};
  EXPECT_EQ(CImageTurnLevel(page.get(), &callers).TurnLevel(), 1);
  EXPECT_TRUE(SamePixels(*page, *before));
  EXPECT_EQ(callers.size(), 1u);  // the caller's list is left alone
}

TEST_F(ImageFetchTest, LineOfNarrowWordsIsOneWholeRecordAndSpecksVanish) {
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  DrawWords(*page, 41, 100, 300, 12);    // rows 100..111 from the top
  FillBox(*page, 200, 220, 4, 4, kInk);  // a speck, far from the line
  const auto regions = Regions(*page);
  ASSERT_EQ(regions.size(), 1u);
  const _tagImgTxtRc& line = regions[0];
  EXPECT_EQ(line.split, 0);
  // Windows of 3 on a grid from the content bounds (8): the block may start
  // up to 2 pixels before the ink and end up to 2 after it.
  EXPECT_GE(line.left, 39);
  EXPECT_LE(line.left, 41);
  EXPECT_GE(line.right, 340);
  EXPECT_LE(line.right, 342);
  EXPECT_LE(line.upperEdge, 100);
  EXPECT_GE(line.upperEdge, 98);
  EXPECT_GE(line.lowerEdge, 111);
  EXPECT_LE(line.lowerEdge, 113);
}

TEST_F(ImageFetchTest, OverlappingBlocksAreMergedBeforeSplitting) {
  // Two bars 150 columns apart start two blocks; a cross bar at the top
  // joins the left block and stretches it over the right one. Merged, the
  // inked columns 100..259 form one run reaching the block's right column
  // 259, so the only record ends one column short of it.
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  FillBox(*page, 100, 100, 10, 100, kInk);
  FillBox(*page, 250, 100, 10, 100, kInk);
  FillBox(*page, 100, 100, 160, 8, kInk);
  const auto regions = Regions(*page);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].left, 100);
  EXPECT_EQ(regions[0].right, 258);
  EXPECT_EQ(regions[0].split, 1);
  EXPECT_LT(regions[0].upperEdge, regions[0].lowerEdge);
}

TEST_F(ImageFetchTest, WideRunSplitsTheBlockIntoLeadingRunAndTrailingPieces) {
  // A word at 20..31, a picture-like bar at 60..219 (160 of the block's
  // 336 columns: more than 32 %), words from 250 to 353. The block spans
  // columns 20..355 (the last window reaches two past the ink).
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  FillBox(*page, 20, 150, 12, 12, kInk);
  FillBox(*page, 60, 150, 160, 12, kInk);
  DrawWords(*page, 250, 150, 110, 12);
  const auto regions = Regions(*page);
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_EQ(regions[0].left, 20);
  EXPECT_EQ(regions[0].right, 59);
  EXPECT_EQ(regions[0].split, 0);
  EXPECT_EQ(regions[1].left, 60);
  EXPECT_EQ(regions[1].right, 219);
  EXPECT_EQ(regions[1].split, 1);
  EXPECT_EQ(regions[2].left, 221);
  EXPECT_EQ(regions[2].right, 355);
  EXPECT_EQ(regions[2].split, 1);
  for (const auto& r : regions) {
    EXPECT_EQ(r.upperEdge, regions[0].upperEdge);
    EXPECT_EQ(r.lowerEdge, regions[0].lowerEdge);
  }
}

TEST_F(ImageFetchTest, RegionsComeFromTheTopOfThePageDown) {
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  DrawWords(*page, 40, 200, 200, 12);
  DrawWords(*page, 40, 60, 300, 12);
  DrawWords(*page, 40, 130, 250, 12);
  const auto regions = Regions(*page);
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_LT(regions[0].upperEdge, regions[1].upperEdge);
  EXPECT_LT(regions[1].upperEdge, regions[2].upperEdge);
}

// A page of left-aligned lines of words.
std::unique_ptr<CkrvImage> LeftAlignedPage() {
  auto page = MakeImage(kPageWidth, kPageHeight, kWhite);
  const int widths[] = {340, 300, 320, 200, 330, 250};
  for (int line = 0; line < 6; ++line) DrawWords(*page, 30, 40 + line * 36, widths[line], 12);
  return page;
}

TEST_F(ImageFetchTest, TurnLevelTurnsAnUpsideDownPageAndLeavesAnUprightOne) {
  auto upright = LeftAlignedPage();
  auto original = LeftAlignedPage();
  EXPECT_EQ(CImageTurnLevel(upright.get(), nullptr).TurnLevel(), 1);
  EXPECT_TRUE(SamePixels(*upright, *original));

  auto upsideDown = LeftAlignedPage();
  ASSERT_TRUE(upsideDown->RotateFast(180.0f));
  EXPECT_EQ(CImageTurnLevel(upsideDown.get(), nullptr).TurnLevel(), 1);
  EXPECT_TRUE(SamePixels(*upsideDown, *original));
}

}  // namespace
