// The scan's picture: cropping the scanner's black border, the BMP with its
// resolution, the JPEG copy at quality 20.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <string>

#include "launcher/jpeg_copy.h"
#include "launcher/picture.h"
#include "launcher_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using launcher::PixPtr;

// The first value of the first quantisation table (DQT) of a JPEG file.
int FirstQuantisationValue(const std::string& jpeg) {
  const size_t marker = jpeg.find("\xFF\xDB");
  if (marker == std::string::npos || marker + 5 >= jpeg.size()) return -1;
  return static_cast<unsigned char>(jpeg[marker + 5]);  // FF DB, length (2), precision/table id, value 0
}

TEST(AutoCrop, CutsToEverythingBrighterThanNearBlack) {
  PixPtr scan = launcher_test::CardOnBlack(50, 30, 8);
  // Near-black noise in the border: 10 above black stays border, 11 is kept.
  pixSetRGBPixel(scan.get(), 2, 3, 10, 10, 10);
  pixSetRGBPixel(scan.get(), 60, 40, 0, 0, 11);
  PixPtr cropped = launcher::CropNearBlackBorders(scan.get());
  ASSERT_TRUE(cropped);
  EXPECT_EQ(pixGetWidth(cropped.get()), 61 - 8);   // x from 8 to 60
  EXPECT_EQ(pixGetHeight(cropped.get()), 41 - 8);  // y from 8 to 40
  EXPECT_EQ(pixGetXRes(cropped.get()), 300);
  l_int32 r, g, b;
  pixGetRGBPixel(cropped.get(), 0, 0, &r, &g, &b);
  EXPECT_GT(r, 200);
}

TEST(AutoCrop, GreyAndAllBlackPictures) {
  PixPtr grey(pixCreate(40, 20, 8));  // zero: black
  BOX* card = boxCreate(5, 4, 30, 12);
  pixSetInRectArbitrary(grey.get(), card, 200);
  boxDestroy(&card);
  PixPtr cropped = launcher::CropNearBlackBorders(grey.get());
  EXPECT_EQ(pixGetWidth(cropped.get()), 30);
  EXPECT_EQ(pixGetHeight(cropped.get()), 12);
  EXPECT_EQ(pixGetDepth(cropped.get()), 8);

  PixPtr black(pixCreate(40, 20, 32));
  PixPtr whole = launcher::CropNearBlackBorders(black.get());
  EXPECT_EQ(pixGetWidth(whole.get()), 40);
  EXPECT_EQ(pixGetHeight(whole.get()), 20);
}

TEST(ScanFiles, BmpKeeps300DpiAndReplacesTheOldScan) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("20080808F.BMP");
  test_support::WriteBytes(path, "an older scan");
  PixPtr scan = launcher_test::CardOnBlack(40, 25, 0);
  ASSERT_TRUE(launcher::SavePictureAsBmp(scan.get(), path));
  const std::string bytes = test_support::ReadBytes(path);
  ASSERT_EQ(bytes.substr(0, 2), "BM");
  PixPtr back(pixRead(path.c_str()));
  ASSERT_TRUE(back);
  EXPECT_EQ(pixGetWidth(back.get()), 40);
  EXPECT_EQ(pixGetXRes(back.get()), 300);
  EXPECT_EQ(pixGetYRes(back.get()), 300);
}

TEST(ScanFiles, JpegCopyAtQuality20ReplacesAnOlderCopy) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("Images/123.jpg");
  test_support::WriteBytes(path, "the first run's copy");
  PixPtr scan = launcher_test::CardOnBlack(64, 40, 0);
  std::string error;
  ASSERT_TRUE(launcher::SavePictureAsJpeg(scan.get(), path, launcher::kJpegCopyQuality, &error)) << error;
  const std::string jpeg = test_support::ReadBytes(path);
  ASSERT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
  // libjpeg scales the standard luminance table (first value 16) by
  // 5000 / quality percent: 16 * 250 / 100 = 40 at quality 20.
  EXPECT_EQ(FirstQuantisationValue(jpeg), 40);
  PixPtr back(pixRead(path.c_str()));
  ASSERT_TRUE(back);
  EXPECT_EQ(pixGetWidth(back.get()), 64);
  EXPECT_EQ(pixGetHeight(back.get()), 40);
  EXPECT_EQ(pixGetXRes(back.get()), 300);
}

TEST(ScanFiles, JpegIntoAMissingFolderFailsAndSaysWhy) {
  test_support::ScopedTempFolder folder;
  PixPtr blank = launcher::MakeBlankPicture();
  std::string error;
  EXPECT_FALSE(launcher::SavePictureAsJpeg(blank.get(), folder.Join("Images/1.jpg"), 20, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(test_support::FileExists(folder.Join("Images")));
}

}  // namespace
