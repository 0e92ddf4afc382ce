// The layout-analysis library, loaded by full path as the reader loads it,
// on images made for the purpose and on a prepared generated card.
#include <gtest/gtest.h>

#include <leptonica/allheaders.h>

#include "platform/modules.h"
#include "platform/text.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/citizencard/layout_analysis_library.h"
#include "readers/shared/card_image_preparation.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/support/test_support.h"

namespace {

std::string ReaderFolder() { return platform::ModuleDirOf(reinterpret_cast<const void*>(&fnCitizenCard)); }

class LayoutAnalysisLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cardgen::EnsureGuiApplication(); }

  // A white 300-dpi page with the rectangles filled black, as a G4 TIFF.
  std::u16string WritePage(const std::vector<std::array<int, 4>>& black, const std::string& name) {
    Pix* pix = pixCreate(800, 1200, 1);
    for (const auto& r : black) pixRasterop(pix, r[0], r[1], r[2], r[3], PIX_SET, nullptr, 0, 0);
    pixSetResolution(pix, 300, 300);
    const std::string path = folder_.Join(name);
    pixWrite(path.c_str(), pix, IFF_TIFF_G4);
    pixDestroy(&pix);
    return platform::FromUtf8(path);
  }

  test_support::ScopedTempFolder folder_;
  std::vector<TextBlock> blocks_;
};

TEST_F(LayoutAnalysisLibraryTest, FindsTheTextLinesOfAPreparedCardWithEdgesFromTheTop) {
  LayoutAnalysisLibrary library(ReaderFolder());
  ASSERT_TRUE(library.ready());
  const std::string scan = folder_.Join("cardF.bmp");
  card_scans::WriteCard({cardgen::CardKind::IdentityCard, cardgen::CardSide::Front, 3}, scan);
  const std::u16string wideScan = platform::FromUtf8(scan), tiff = platform::FromUtf8(folder_.Join("card.tif"));
  PrepareCardImageForOcr(wideScan.c_str(), SideSettings{}, tiff.c_str(), wideScan.c_str());
  Pix* page = pixRead(folder_.Join("card.tif").c_str());
  ASSERT_NE(page, nullptr);
  const int width = pixGetWidth(page), height = pixGetHeight(page);
  pixDestroy(&page);

  ASSERT_EQ(library.FindTextBlocks(tiff, blocks_), 1);
  // The card prints at least its seven value lines.
  EXPECT_GE(blocks_.size(), 7u);
  for (const TextBlock& b : blocks_) {
    EXPECT_LE(0, b.x1);
    EXPECT_LT(b.x1, b.x2);
    EXPECT_LE(b.x2, width);
    EXPECT_LE(0, b.y1);
    EXPECT_LT(b.y1, b.y2);
    EXPECT_LE(b.y2, height);
  }
  // A second pass on the same library gives the same answer.
  std::vector<TextBlock> again;
  ASSERT_EQ(library.FindTextBlocks(tiff, again), 1);
  EXPECT_EQ(again.size(), blocks_.size());
}

TEST_F(LayoutAnalysisLibraryTest, PicturesAndBlankPagesHoldNoTextBlock) {
  LayoutAnalysisLibrary library(ReaderFolder());
  ASSERT_TRUE(library.ready());
  EXPECT_EQ(library.FindTextBlocks(WritePage({}, "blank.tif"), blocks_), -3);
  EXPECT_EQ(library.FindTextBlocks(WritePage({{100, 100, 500, 700}}, "picture.tif"), blocks_), -3);
  EXPECT_TRUE(blocks_.empty());
}

TEST_F(LayoutAnalysisLibraryTest, FilesThatAreNotImagesGiveTheLoadCode) {
  LayoutAnalysisLibrary library(ReaderFolder());
  ASSERT_TRUE(library.ready());
  test_support::WriteBytes(folder_.Join("text.tif"), "not an image at all");
  EXPECT_EQ(library.FindTextBlocks(platform::FromUtf8(folder_.Join("text.tif")), blocks_), kLayoutImageNotLoaded);
  EXPECT_EQ(library.FindTextBlocks(platform::FromUtf8(folder_.Join("missing.tif")), blocks_), kLayoutImageNotLoaded);
}

TEST_F(LayoutAnalysisLibraryTest, IsLoadedOnlyFromTheGivenFolder) {
  EXPECT_FALSE(LayoutAnalysisLibrary(folder_.path() + "/").ready());
  EXPECT_FALSE(LayoutAnalysisLibrary("").ready()) << "no folder must not mean the current folder";
  LayoutAnalysisLibrary library(ReaderFolder());
  library.Unload();
  EXPECT_FALSE(library.ready());
  EXPECT_EQ(library.FindTextBlocks(u"/nowhere.tif", blocks_), -2);
}

}  // namespace
