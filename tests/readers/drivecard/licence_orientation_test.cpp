// The licence working image's landscape turn, half-turn rule and front crop,
// on real two-level images loaded through CImageSpecialCalc.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <optional>
#include <vector>

#include "platform/text.h"
#include "readers/drivecard/licence_orientation.h"
#include "tests/support/test_support.h"

namespace {

// A white two-level image with ink in the listed columns, full height.
void WriteInkColumns(const std::string& path, int width, int height, const std::vector<int>& inkColumns) {
  Pix* pix = pixCreate(width, height, 1);
  for (int x : inkColumns) pixRasterop(pix, x, 0, 1, height, PIX_SET, nullptr, 0, 0);
  pixSetResolution(pix, 300, 300);
  ASSERT_EQ(pixWrite(path.c_str(), pix, IFF_TIFF_G4), 0);
  pixDestroy(&pix);
}

class LicenceOrientationTest : public ::testing::Test {
 protected:
  CImageSpecialCalc& Load(int width, int height, const std::vector<int>& inkColumns) {
    const std::string path = folder_.Join("working.tif");
    WriteInkColumns(path, width, height, inkColumns);
    EXPECT_EQ(image_.LoadImageW(platform::FromUtf8(path).c_str()), 1);
    return image_;
  }

  test_support::ScopedTempFolder folder_;
  CImageSpecialCalc image_;
};

struct HalfTurnCase {
  const char* name;
  std::vector<int> inkColumns;  // in an image 100 wide
  bool turned;
};

class HalfTurnCases : public LicenceOrientationTest, public ::testing::WithParamInterface<HalfTurnCase> {};

TEST_P(HalfTurnCases, TurnsWhenTheInkMeanLiesRightOfTheMiddle) {
  EXPECT_EQ(FrontNeedsHalfTurn(Load(100, 40, GetParam().inkColumns)), GetParam().turned);
}

INSTANTIATE_TEST_SUITE_P(Fronts, HalfTurnCases,
                         ::testing::Values(HalfTurnCase{"MeanExactlyHalfStays", {50}, false},
                                           HalfTurnCase{"MeanOnePastHalfTurns", {51}, true},
                                           HalfTurnCase{
                                               "MeanTruncatesTowardZero", {50, 51}, false},  // 50.5 counts as 50
                                           HalfTurnCase{"InkOnTheLeftStays", {3, 10, 90}, false},
                                           HalfTurnCase{"NoInkIsNotTurned", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LicenceOrientationTest, MeanInkColumnOfALargeImageDoesNotOverflow) {
  // 3000 columns x 2000 rows of ink sum their columns to about 9e9, beyond
  // a 32-bit sum.
  std::vector<int> all(3000);
  for (int x = 0; x < 3000; ++x) all[x] = x;
  EXPECT_EQ(MeanInkColumn(Load(3000, 2000, all)), std::optional<int64_t>(1499));
}

TEST_F(LicenceOrientationTest, PortraitIsLaidLandscapeAndLandscapeStays) {
  LayLandscape(Load(60, 100, {0}));
  EXPECT_EQ(image_.GetWidth(), 100u);
  EXPECT_EQ(image_.GetHeight(), 60u);
  LayLandscape(Load(100, 60, {0}));
  EXPECT_EQ(image_.GetWidth(), 100u);
  EXPECT_EQ(image_.GetHeight(), 60u);
}

TEST_F(LicenceOrientationTest, FrontIsCutToTheFieldsRightOfThePhoto) {
  CropFrontToFields(Load(1011, 638, {379, 380, 910, 911 + 12}));
  EXPECT_EQ(image_.GetWidth(), 1011u - 100u - 380u);
  EXPECT_EQ(image_.GetHeight(), 638u - 50u - 100u);
  // Column 380 is the first kept, 910 the last; 911 (= W - 100) the first
  // dropped, and print a word gap past it is no part of a cut word.
  EXPECT_EQ(image_.GetPixelIndex(0, 10), 1);
  EXPECT_EQ(image_.GetPixelIndex(1011 - 100 - 380 - 1, 10), 1);
  EXPECT_EQ(MeanInkColumn(image_), std::optional<int64_t>((0 + 530) / 2));
}

TEST_F(LicenceOrientationTest, AValueRunningAcrossTheRightCutIsKeptToItsEnd) {
  std::vector<int> word;
  for (int x = 890; x <= 940; x += 2) word.push_back(x), word.push_back(x + 1);  // print from 890 to 941
  CropFrontToFields(Load(1011, 638, word));
  EXPECT_EQ(image_.GetWidth(), 942u - 380u);
  // Print up to the card's edge keeps the edge's own strip out.
  CropFrontToFields(Load(1011, 638, {910, 911, 912, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
  EXPECT_LE(image_.GetWidth(), 1011u - 8u - 380u);
}

TEST_F(LicenceOrientationTest, ImageTooSmallForTheMarginsIsKeptWhole) {
  for (const auto& [w, h] : {std::pair{480, 600}, std::pair{900, 150}}) {
    CropFrontToFields(Load(w, h, {0}));
    EXPECT_EQ(image_.GetWidth(), static_cast<uint32_t>(w));
    EXPECT_EQ(image_.GetHeight(), static_cast<uint32_t>(h));
  }
}

}  // namespace
