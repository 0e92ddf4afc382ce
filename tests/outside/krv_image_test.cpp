// CkrvImage on real Leptonica images and real files in a temporary folder.
#include "outside/krv_image.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/support/test_support.h"

namespace {

std::u16string Wide(const std::string& path) { return platform::FromUtf8(path); }

// A colour that tells every pixel apart: red carries x, green y (rows from
// the bottom), blue is fixed.
RGBQUAD Marker(int x, int y) { return RGBQUAD{200, uint8_t(20 + 30 * y), uint8_t(10 + 40 * x), 0}; }

bool SameColour(RGBQUAD a, RGBQUAD b) {
  return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// An empty 32-bit image, every pixel marked, at the given resolution.
void MakeMarked(CkrvImage& image, int width, int height, int dpi = 300) {
  image.TakePix(pixCreate(width, height, 32));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixelColor(x, y, Marker(x, y));
  image.SetXDPI(dpi);
  image.SetYDPI(dpi);
}

// Colour at (x, row from the top), as the picture is seen on screen.
RGBQUAD OnScreen(const CkrvImage& image, int x, int row) {
  return image.GetPixelColor(x, int(image.GetHeight()) - 1 - row);
}

// A white two-level image with ink at the given (x, y from the bottom).
void MakeTwoLevel(CkrvImage& image, int width, int height, const std::vector<std::pair<int, int>>& ink) {
  image.TakePix(pixCreate(width, height, 1));
  for (auto [x, y] : ink) image.SetPixelColor(x, y, KrvRgb(0, 0, 0));
}

void PutLe(std::string& bytes, size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// A BMP written byte by byte as other programs write it. rows holds the raw
// pixel bytes of each row from the TOP, without padding; palette is BGRA
// entries (empty for 24-bit).
std::string HandMadeBmp(int width, int height, int bitCount, bool topDown, const std::vector<std::string>& rows,
                        const std::string& palette, int pixelsPerMetre) {
  const size_t stride = ((size_t(width) * bitCount + 31) / 32) * 4;
  const size_t offset = 14 + 40 + palette.size();
  std::string bytes(offset + stride * height, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe(bytes, 2, uint32_t(bytes.size()), 4);
  PutLe(bytes, 10, uint32_t(offset), 4);
  PutLe(bytes, 14, 40, 4);
  PutLe(bytes, 18, uint32_t(width), 4);
  PutLe(bytes, 22, uint32_t(topDown ? -height : height), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, uint32_t(bitCount), 2);
  PutLe(bytes, 34, uint32_t(stride * height), 4);
  PutLe(bytes, 38, uint32_t(pixelsPerMetre), 4);
  PutLe(bytes, 42, uint32_t(pixelsPerMetre), 4);
  PutLe(bytes, 46, uint32_t(palette.size() / 4), 4);
  bytes.replace(54, palette.size(), palette);
  for (int row = 0; row < height; ++row) {
    const int fileRow = topDown ? row : height - 1 - row;
    bytes.replace(offset + stride * fileRow, rows[row].size(), rows[row]);
  }
  return bytes;
}

class KrvImageTest : public ::testing::Test {
 protected:
  std::u16string PathOf(const std::string& name) const { return Wide(folder_.Join(name)); }
  test_support::ScopedTempFolder folder_;
};

// ---------------------------------------------------------------- pixels

TEST_F(KrvImageTest, PixelRowsCountFromTheBottom) {
  CkrvImage image;
  image.TakePix(pixCreate(3, 2, 32));
  l_uint32 red;
  composeRGBPixel(255, 0, 0, &red);
  pixSetPixel(image.GetPix(), 0, 0, red);  // Leptonica's top-left pixel

  EXPECT_EQ(image.GetPixelColor(0, 1).rgbRed, 255);
  EXPECT_EQ(image.GetPixelColor(0, 0).rgbRed, 0);

  image.SetPixelColor(2, 0, KrvRgb(0, 0, 255));  // bottom-right
  l_uint32 written = 0;
  pixGetPixel(image.GetPix(), 2, 1, &written);
  l_int32 r, g, b;
  extractRGBValues(written, &r, &g, &b);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(r, 0);
}

TEST_F(KrvImageTest, OutsideTheImageReadsZeroAndWritesNothing) {
  CkrvImage image;
  MakeMarked(image, 3, 2);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {INT32_MIN, INT32_MAX}}) {
    EXPECT_EQ(image.GetPixelGray(x, y), 0) << x << "," << y;
    EXPECT_EQ(image.GetPixelColor(x, y).rgbBlue, 0);
    image.SetPixelColor(x, y, KrvRgb(1, 2, 3));  // must not write anywhere
  }
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(SameColour(image.GetPixelColor(x, y), Marker(x, y)));
}

TEST_F(KrvImageTest, GreyIsWeighted306_601_117) {
  struct Case {
    uint8_t r, g, b, grey;
  };
  const std::vector<Case> cases = {{255, 0, 0, 76},      {0, 255, 0, 149},   {0, 0, 255, 29},
                                   {255, 255, 255, 255}, {10, 200, 90, 130}, {128, 128, 128, 128}};
  CkrvImage colour;
  colour.TakePix(pixCreate(int(cases.size()), 1, 32));
  // The same colours through a palette: an indexed image uses its palette colour.
  CkrvImage indexed;
  indexed.TakePix(pixCreate(int(cases.size()), 1, 8));
  PIXCMAP* cmap = pixcmapCreate(8);
  for (const Case& c : cases) pixcmapAddColor(cmap, c.r, c.g, c.b);
  pixSetColormap(indexed.GetPix(), cmap);
  for (size_t i = 0; i < cases.size(); ++i) {
    colour.SetPixelColor(int(i), 0, KrvRgb(cases[i].r, cases[i].g, cases[i].b));
    pixSetPixel(indexed.GetPix(), int(i), 0, l_uint32(i));
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(colour.GetPixelGray(int(i), 0), cases[i].grey) << "case " << i;
    EXPECT_EQ(indexed.GetPixelGray(int(i), 0), cases[i].grey) << "case " << i;
    EXPECT_EQ(indexed.GetPixelIndex(int(i), 0), i);
    EXPECT_EQ(indexed.GetPixelColor(int(i), 0).rgbGreen, cases[i].g);
  }

  // A pixel whose grey equals the level is paper; below the level it is ink.
  for (size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].grey == 255) continue;
    CkrvImage atLevel, aboveLevel;
    atLevel.Copy(colour);
    aboveLevel.Copy(indexed);
    ASSERT_TRUE(atLevel.ConvertToBW(cases[i].grey));
    ASSERT_TRUE(aboveLevel.ConvertToBW(uint8_t(cases[i].grey + 1)));
    EXPECT_EQ(atLevel.GetPixelIndex(int(i), 0), 0) << "case " << i;
    EXPECT_EQ(aboveLevel.GetPixelIndex(int(i), 0), 1) << "case " << i;
  }
}

TEST_F(KrvImageTest, ConvertToBWGivesInkIndexOneAndKeepsResolution) {
  CkrvImage image;
  MakeMarked(image, 4, 3, 200);
  image.SetPixelColor(1, 2, KrvRgb(0, 0, 0));
  image.SetPixelColor(3, 0, KrvRgb(255, 255, 255));
  ASSERT_TRUE(image.ConvertToBW(128));
  EXPECT_EQ(pixGetDepth(image.GetPix()), 1);
  EXPECT_EQ(pixGetColormap(image.GetPix()), nullptr);
  EXPECT_EQ(image.GetPixelIndex(1, 2), 1);
  EXPECT_EQ(image.GetPixelGray(1, 2), 0);
  EXPECT_EQ(image.GetPixelIndex(3, 0), 0);
  EXPECT_EQ(image.GetPixelGray(3, 0), 255);
  EXPECT_EQ(image.GetXDPI(), 200);
}

// ---------------------------------------------------------------- geometry

TEST_F(KrvImageTest, CropCountsRowsFromTheTopAndClips) {
  struct Case {
    KrvRect rect;
    int left, top, width, height;  // the band expected, rows from the top
  };
  const std::vector<Case> cases = {
      {{1, 0, 3, 2}, 1, 0, 2, 2},    // plain
      {{1, 2, 3, 0}, 1, 0, 2, 2},    // top below the bottom: swapped
      {{0, 1, 5, 3}, 0, 1, 5, 2},    // right and bottom exclusive
      {{-4, -2, 2, 1}, 0, 0, 2, 1},  // running off the top-left
      {{3, 2, 99, 99}, 3, 2, 2, 2},  // running off the bottom-right
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0, 0, 5, 4},
  };
  for (const Case& c : cases) {
    CkrvImage source, band;
    MakeMarked(source, 5, 4, 300);
    ASSERT_TRUE(source.Crop(c.rect, &band)) << c.rect.left << "," << c.rect.top;
    ASSERT_EQ(band.GetWidth(), uint32_t(c.width));
    ASSERT_EQ(band.GetHeight(), uint32_t(c.height));
    for (int row = 0; row < c.height; ++row)
      for (int x = 0; x < c.width; ++x)
        EXPECT_TRUE(SameColour(OnScreen(band, x, row), OnScreen(source, c.left + x, c.top + row)));
    EXPECT_EQ(band.GetXDPI(), 300);
    EXPECT_EQ(source.GetWidth(), 5u);  // the source stays
  }
}

TEST_F(KrvImageTest, CropInPlaceAndRefusals) {
  CkrvImage image;
  MakeMarked(image, 5, 4);
  ASSERT_TRUE(image.Crop(KrvRect{2, 1, 4, 4}));
  EXPECT_EQ(image.GetWidth(), 2u);
  EXPECT_EQ(image.GetHeight(), 3u);
  EXPECT_TRUE(SameColour(image.GetPixelColor(0, 0), Marker(2, 0)));

  for (KrvRect nothing : {KrvRect{1, 1, 1, 3}, KrvRect{3, 1, 1, 2}, KrvRect{10, 0, 20, 2}, KrvRect{0, -5, 2, -1}}) {
    CkrvImage dst;
    EXPECT_FALSE(image.Crop(nothing, &dst));
    EXPECT_FALSE(dst.IsValid());
  }
  EXPECT_EQ(image.GetWidth(), 2u);
}

TEST_F(KrvImageTest, QuarterTurnsAreExactAndClockwise) {
  // Where the source pixel at (x, row from the top) lands, on screen, after
  // a number of clockwise quarter turns of a W x H picture.
  struct Case {
    float angle;
    int quarters;
  };
  const std::vector<Case> cases = {{90, 1}, {180, 2}, {270, 3}, {-90, 3}, {-270, 1}, {450, 1}, {0, 0}, {-360, 0}};
  const int w = 4, h = 3;
  for (const Case& c : cases) {
    CkrvImage source, turned;
    MakeMarked(source, w, h, 240);
    ASSERT_TRUE(source.RotateFast(c.angle, &turned)) << c.angle;
    const bool swapped = c.quarters % 2 == 1;
    ASSERT_EQ(turned.GetWidth(), uint32_t(swapped ? h : w)) << c.angle;
    ASSERT_EQ(turned.GetHeight(), uint32_t(swapped ? w : h)) << c.angle;
    for (int row = 0; row < h; ++row) {
      for (int x = 0; x < w; ++x) {
        int tx = x, trow = row;
        if (c.quarters == 1) tx = h - 1 - row, trow = x;
        if (c.quarters == 2) tx = w - 1 - x, trow = h - 1 - row;
        if (c.quarters == 3) tx = row, trow = w - 1 - x;
        EXPECT_TRUE(SameColour(OnScreen(turned, tx, trow), OnScreen(source, x, row)))
            << "angle " << c.angle << " pixel " << x << "," << row;
      }
    }
    EXPECT_EQ(turned.GetXDPI(), 240);
    EXPECT_EQ(source.GetWidth(), uint32_t(w));  // the source stays
  }

  CkrvImage inPlace;
  MakeMarked(inPlace, w, h);
  ASSERT_TRUE(inPlace.RotateFast(90));
  EXPECT_EQ(inPlace.GetWidth(), uint32_t(h));
  EXPECT_TRUE(SameColour(OnScreen(inPlace, h - 1, 0), Marker(0, h - 1)));  // top-left went top-right
}

TEST_F(KrvImageTest, SmallAnglesTurnTheSameWayAndGrowTheCanvas) {
  // A black horizontal bar across a white picture: turned clockwise on
  // screen, its right end goes down.
  CkrvImage image;
  image.TakePix(pixCreate(200, 100, 8));
  pixSetAll(image.GetPix());
  for (int x = 20; x < 180; ++x)
    for (int y = 48; y < 52; ++y) image.SetPixelColor(x, y, KrvRgb(0, 0, 0));
  for (float angle : {10.0f, -10.0f}) {
    CkrvImage turned;
    ASSERT_TRUE(image.RotateFast(angle, &turned));
    EXPECT_GT(turned.GetWidth(), 200u);
    EXPECT_GT(turned.GetHeight(), 100u);
    EXPECT_EQ(turned.GetPixelGray(0, 0), 255);  // uncovered corner is white
    auto darkestRow = [&](int x) {
      int best = -1, bestGrey = 256;
      for (int row = 0; row < int(turned.GetHeight()); ++row) {
        int grey = OnScreen(turned, x, row).rgbRed;
        if (grey < bestGrey) bestGrey = grey, best = row;
      }
      return best;
    };
    const int centre = int(turned.GetWidth()) / 2;
    if (angle > 0) {
      EXPECT_GT(darkestRow(centre + 60), darkestRow(centre - 60));
    } else {
      EXPECT_LT(darkestRow(centre + 60), darkestRow(centre - 60));
    }
  }
  EXPECT_FALSE(image.RotateFast(std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(KrvImageTest, ResizesGivesTheExactSizeAndLeavesTheSource) {
  for (int depth : {1, 8, 32}) {
    CkrvImage source, small;
    source.TakePix(pixCreate(100, 60, depth));
    source.SetXDPI(300);
    ASSERT_TRUE(source.Resizes(30, 18, 1, &small)) << depth;
    EXPECT_EQ(small.GetWidth(), 30u);
    EXPECT_EQ(small.GetHeight(), 18u);
    EXPECT_EQ(pixGetDepth(small.GetPix()), depth);
    EXPECT_EQ(source.GetWidth(), 100u);
    ASSERT_TRUE(source.Resizes(7, 250, 1, nullptr));
    EXPECT_EQ(source.GetWidth(), 7u);
    EXPECT_EQ(source.GetHeight(), 250u);
    EXPECT_FALSE(source.Resizes(0, 5, 1, &small));
  }
}

// ---------------------------------------------------------------- files

TEST_F(KrvImageTest, BmpAndTiffRoundTripsKeepPixelsAndResolution) {
  struct Case {
    const char* name;
    const char16_t* type;  // null: by extension
    int dpi;
  };
  const std::vector<Case> cases = {{"a.bmp", u"bmp", 300}, {"b.bmp", nullptr, 72},   {"c.bmp", u"BMP", 96},
                                   {"d.tif", u"tif", 300}, {"e.TIFF", nullptr, 600}, {"f.x", u"tiff", 150}};
  for (const Case& c : cases) {
    CkrvImage image, back;
    MakeMarked(image, 7, 5, c.dpi);  // odd width: BMP rows are padded
    const std::u16string path = PathOf(c.name);
    ASSERT_TRUE(c.type ? image.Save(path.c_str(), c.type) : image.Save(path.c_str())) << c.name;
    ASSERT_TRUE(back.Load(path.c_str())) << c.name;
    ASSERT_EQ(back.GetWidth(), 7u);
    ASSERT_EQ(back.GetHeight(), 5u);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) EXPECT_TRUE(SameColour(back.GetPixelColor(x, y), Marker(x, y))) << c.name;
    EXPECT_EQ(back.GetXDPI(), c.dpi) << c.name;
    EXPECT_EQ(back.GetYDPI(), c.dpi) << c.name;
  }
  // The type decides the format, whatever the name says.
  EXPECT_EQ(test_support::ReadBytes(folder_.Join("f.x")).substr(0, 2), "II");
  EXPECT_EQ(test_support::ReadBytes(folder_.Join("e.TIFF")).substr(0, 2), "II");
  EXPECT_EQ(test_support::ReadBytes(folder_.Join("b.bmp")).substr(0, 2), "BM");
}

TEST_F(KrvImageTest, TwoLevelImageKeepsInkAtIndexOneThroughBmpAndTiff) {
  for (const char* name : {"ink.bmp", "ink.tif"}) {
    CkrvImage image, back;
    MakeTwoLevel(image, 13, 4, {{0, 0}, {12, 3}, {5, 1}});
    image.SetXDPI(300);
    image.SetYDPI(300);
    ASSERT_TRUE(image.Save(PathOf(name).c_str()));
    ASSERT_TRUE(back.Load(PathOf(name).c_str()));
    EXPECT_EQ(pixGetDepth(back.GetPix()), 1) << name;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 13; ++x) EXPECT_EQ(back.GetPixelIndex(x, y), image.GetPixelIndex(x, y)) << name;
    EXPECT_EQ(back.GetPixelIndex(12, 3), 1) << name;
    EXPECT_EQ(back.GetPixelGray(12, 3), 0) << name;
    EXPECT_EQ(back.GetXDPI(), 300) << name;
  }
}

TEST_F(KrvImageTest, HandMadeBmpsInBothRowOrders) {
  // 24-bit, 2 x 2: top row red, blue; bottom row green, white.
  const std::vector<std::string> colourRows = {std::string("\x00\x00\xff\xff\x00\x00", 6),
                                               std::string("\x00\xff\x00\xff\xff\xff", 6)};
  // 1-bit, 3 x 2, palette as Windows writes it (index 0 black, 1 white):
  // top row black, white, white; bottom row white, white, black.
  const std::string blackWhite("\x00\x00\x00\x00\xff\xff\xff\x00", 8);
  const std::vector<std::string> inkRows = {std::string(1, char(0x60)), std::string(1, char(0xC0))};
  for (bool topDown : {true, false}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    const std::string colourPath = folder_.Join(topDown ? "td24.bmp" : "bu24.bmp");
    test_support::WriteBytes(colourPath, HandMadeBmp(2, 2, 24, topDown, colourRows, "", 11811));
    CkrvImage colour;
    ASSERT_TRUE(colour.Load(Wide(colourPath).c_str()));
    EXPECT_EQ(colour.GetPixelColor(0, 1).rgbRed, 255);
    EXPECT_EQ(colour.GetPixelColor(1, 1).rgbBlue, 255);
    EXPECT_EQ(colour.GetPixelColor(0, 0).rgbGreen, 255);
    EXPECT_EQ(colour.GetPixelGray(1, 0), 255);
    EXPECT_EQ(colour.GetXDPI(), 300);

    const std::string inkPath = folder_.Join(topDown ? "td1.bmp" : "bu1.bmp");
    test_support::WriteBytes(inkPath, HandMadeBmp(3, 2, 1, topDown, inkRows, blackWhite, 0));
    CkrvImage ink;
    ASSERT_TRUE(ink.Load(Wide(inkPath).c_str()));
    EXPECT_EQ(ink.GetPixelGray(0, 1), 0);
    EXPECT_EQ(ink.GetPixelGray(2, 0), 0);
    EXPECT_EQ(ink.GetPixelGray(1, 1), 255);
    EXPECT_EQ(ink.GetPixelIndex(0, 1), 1);  // ink reads as index 1 whatever the palette order
    EXPECT_EQ(ink.GetPixelIndex(1, 0), 0);
    EXPECT_EQ(ink.GetXDPI(), 0);  // no resolution in the file
  }
}

TEST_F(KrvImageTest, BadFilesGiveFalseAndLeaveTheObjectEmpty) {
  CkrvImage good;
  MakeMarked(good, 40, 30);
  ASSERT_TRUE(good.Save(PathOf("good.bmp").c_str()));
  ASSERT_TRUE(good.Save(PathOf("good.tif").c_str()));
  const std::string bmp = test_support::ReadBytes(folder_.Join("good.bmp"));
  const std::string tif = test_support::ReadBytes(folder_.Join("good.tif"));

  // A 24-bit BMP header claiming 20000 x 20000 pixels, with almost no data.
  std::string hugeBmp = HandMadeBmp(1, 1, 24, false, {std::string(3, '\0')}, "", 0);
  PutLe(hugeBmp, 18, 20000, 4);
  PutLe(hugeBmp, 22, 20000, 4);
  // The same claim in a TIFF: one 8-bit strip of 20000 x 20000.
  std::string hugeTif("II*\0\x08\0\0\0", 8);
  const std::vector<std::pair<uint16_t, uint32_t>> tags = {
      {256, 20000}, {257, 20000}, {258, 8}, {259, 1}, {262, 1}, {273, 200}, {277, 1}, {278, 20000}, {279, 400000000}};
  hugeTif += std::string(2 + 12 * tags.size() + 4, '\0');
  PutLe(hugeTif, 8, uint32_t(tags.size()), 2);
  for (size_t i = 0; i < tags.size(); ++i) {
    const size_t at = 10 + 12 * i;
    PutLe(hugeTif, at, tags[i].first, 2);
    PutLe(hugeTif, at + 2, 4, 2);  // LONG
    PutLe(hugeTif, at + 4, 1, 4);
    PutLe(hugeTif, at + 8, tags[i].second, 4);
  }
  hugeTif += std::string(1000, '\x7f');

  const std::vector<std::pair<std::string, std::string>> files = {
      {"empty.bmp", ""},
      {"half.bmp", bmp.substr(0, bmp.size() / 2)},
      {"header.bmp", bmp.substr(0, 20)},
      {"half.tif", tif.substr(0, tif.size() / 2)},
      {"text.bmp", "this is not an image\n"},
      {"huge.bmp", hugeBmp},
      {"huge.tif", hugeTif},
  };
  for (const auto& [name, bytes] : files) test_support::WriteBytes(folder_.Join(name), bytes);

  std::vector<std::string> names = {"missing.bmp", "", "."};
  for (const auto& file : files) names.push_back(file.first);
  for (const std::string& name : names) {
    CkrvImage image;
    image.Copy(good);
    EXPECT_FALSE(image.Load(PathOf(name).c_str())) << name;
    EXPECT_FALSE(image.IsValid()) << name;
    EXPECT_EQ(image.GetWidth(), 0u) << name;
  }
  CkrvImage image;
  EXPECT_FALSE(image.Load(nullptr));
}

TEST_F(KrvImageTest, SaveRefusesAndKeepsTheOldFile) {
  CkrvImage image, empty;
  MakeMarked(image, 4, 4);
  const std::u16string path = PathOf("keep.bmp");
  ASSERT_TRUE(image.Save(path.c_str()));
  const std::string before = test_support::ReadBytes(folder_.Join("keep.bmp"));

  EXPECT_FALSE(image.Save(path.c_str(), u"png"));
  EXPECT_FALSE(empty.Save(path.c_str()));
  EXPECT_FALSE(image.Save(PathOf("no/such/folder/x.bmp").c_str()));
  EXPECT_EQ(test_support::ReadBytes(folder_.Join("keep.bmp")), before);
  EXPECT_FALSE(test_support::FileExists(folder_.Join("no")));
}

// ---------------------------------------------------------------- tone

TEST_F(KrvImageTest, LightMovesBrightnessAndStretchesContrast) {
  struct Case {
    int32_t brightness, contrast;
    uint8_t in, out;
  };
  const std::vector<Case> cases = {{20, 0, 100, 120}, {-100, 0, 50, 0},   {100, 0, 200, 255}, {0, 25, 100, 93},
                                   {0, 25, 200, 218}, {10, 25, 128, 138}, {0, -200, 30, 128}, {0, 0, 77, 77}};
  for (const Case& c : cases) {
    CkrvImage grey, colour;
    grey.TakePix(pixCreate(2, 1, 8));
    colour.TakePix(pixCreate(2, 1, 32));
    grey.SetPixelColor(0, 0, KrvRgb(c.in, c.in, c.in));
    colour.SetPixelColor(0, 0, KrvRgb(c.in, 0, 255));
    ASSERT_TRUE(grey.Light(c.brightness, c.contrast));
    ASSERT_TRUE(colour.Light(c.brightness, c.contrast));
    EXPECT_EQ(grey.GetPixelGray(0, 0), c.out) << c.brightness << "/" << c.contrast << " on " << int(c.in);
    EXPECT_EQ(colour.GetPixelColor(0, 0).rgbRed, c.out);
  }
}

TEST_F(KrvImageTest, SplitRgbGivesEachChannelAsGrey) {
  CkrvImage image, red, green, blue;
  MakeMarked(image, 3, 2, 300);
  image.SetPixelColor(1, 1, KrvRgb(10, 200, 90));
  ASSERT_TRUE(image.SplitRGB(&red, &green, &blue));
  for (CkrvImage* channel : {&red, &green, &blue}) {
    EXPECT_EQ(pixGetDepth(channel->GetPix()), 8);
    EXPECT_EQ(pixGetColormap(channel->GetPix()), nullptr);
    EXPECT_EQ(channel->GetXDPI(), 300);
  }
  EXPECT_EQ(red.GetPixelGray(1, 1), 10);
  EXPECT_EQ(green.GetPixelGray(1, 1), 200);
  EXPECT_EQ(blue.GetPixelGray(1, 1), 90);
  EXPECT_EQ(red.GetPixelGray(2, 0), Marker(2, 0).rgbRed);

  // Splitting into itself keeps a sound image.
  ASSERT_TRUE(image.SplitRGB(&image, &green, &blue));
  EXPECT_EQ(image.GetPixelGray(1, 1), 10);
  EXPECT_FALSE(image.SplitRGB(&red, nullptr, &blue));
}

TEST_F(KrvImageTest, DilateSpreadsTheInk) {
  CkrvImage twoLevel, grey;
  MakeTwoLevel(twoLevel, 9, 9, {{4, 4}});
  grey.TakePix(pixCreate(9, 9, 8));
  pixSetAll(grey.GetPix());
  grey.SetPixelColor(4, 4, KrvRgb(40, 40, 40));
  ASSERT_TRUE(twoLevel.Dilate(3));
  ASSERT_TRUE(grey.Dilate(3));
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool near = std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1;
      EXPECT_EQ(twoLevel.GetPixelIndex(x, y), near ? 1 : 0) << x << "," << y;
      EXPECT_EQ(grey.GetPixelGray(x, y), near ? 40 : 255) << x << "," << y;
    }
  }
  EXPECT_FALSE(twoLevel.Dilate(0));
  EXPECT_TRUE(twoLevel.Dilate(1000000));  // larger than the image: all ink
  EXPECT_EQ(twoLevel.GetPixelIndex(0, 8), 1);
}

TEST_F(KrvImageTest, EveryOperationWithoutAnImageDoesNothing) {
  CkrvImage empty, other;
  MakeMarked(other, 2, 2);
  const std::u16string path = PathOf("never.bmp");
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.GetWidth(), 0u);
  EXPECT_EQ(empty.GetHeight(), 0u);
  EXPECT_EQ(empty.GetPixelGray(0, 0), 0);
  EXPECT_EQ(empty.GetPixelIndex(0, 0), 0);
  empty.SetPixelColor(0, 0, KrvRgb(1, 1, 1));
  EXPECT_FALSE(empty.Crop(KrvRect{0, 0, 1, 1}, &other));
  EXPECT_FALSE(empty.RotateFast(90, &other));
  EXPECT_FALSE(empty.Resizes(1, 1, 1, &other));
  EXPECT_FALSE(empty.Save(path.c_str()));
  EXPECT_FALSE(empty.Light(10, 25));
  EXPECT_FALSE(empty.SplitRGB(&other, &other, &other));
  EXPECT_FALSE(empty.ConvertToBW(128));
  EXPECT_FALSE(empty.Dilate(3));
  empty.SetXDPI(300);
  EXPECT_EQ(empty.GetXDPI(), 0);
  EXPECT_EQ(other.GetWidth(), 2u);  // destinations untouched
  EXPECT_FALSE(test_support::FileExists(folder_.Join("never.bmp")));
  other.Copy(empty);
  EXPECT_FALSE(other.IsValid());
}

}  // namespace
