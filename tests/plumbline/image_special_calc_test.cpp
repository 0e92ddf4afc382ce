// CImageSpecialCalc on small patches drawn in the test: the colour test and
// its trace, the resolution tag, and the values the tone operations give.
#include "plumbline/image_special_calc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/text.h"
#include "test_images.h"
#include "tests/support/scoped_machine_root.h"
#include "tests/support/scoped_temp_folder.h"
#include "tests/support/test_files.h"

using namespace plumbline_test;

namespace {

class SpecialCalcTest : public ::testing::Test {
 protected:
  // Saves `image` and loads it into `calc`, as the readers do.
  void LoadInto(CImageSpecialCalc& calc, const CkrvImage& image) {
    const std::u16string path = platform::FromUtf8(folder_.Join("card" + std::to_string(++saved_) + ".bmp"));
    ASSERT_TRUE(const_cast<CkrvImage&>(image).Save(path.c_str()));
    ASSERT_EQ(calc.LoadImageW(path.c_str()), 1);
  }
  // The colour at x, y counted from the bottom.
  static Colour At(CImageSpecialCalc& calc, int x, int y) {
    const RGBQUAD q = calc.GetXImage()->GetPixelColor(x, y);
    return Colour{q.rgbRed, q.rgbGreen, q.rgbBlue};
  }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder folder_;
  int saved_ = 0;
};

// The trace section, created here as the tracing program would.
class TraceSection {
 public:
  explicit TraceSection(std::size_t size) : size_(size) {
    shm_unlink(kName);
    const int fd = shm_open(kName, O_CREAT | O_EXCL | O_RDWR, 0600);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) ADD_FAILURE() << "cannot create the section";
    if (fd >= 0) close(fd);
  }
  ~TraceSection() { shm_unlink(kName); }
  // The section's bytes.
  std::string Bytes() const {
    const int fd = shm_open(kName, O_RDONLY, 0);
    if (fd < 0) return {};
    void* view = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (view == MAP_FAILED) return {};
    std::string bytes(static_cast<const char*>(view), size_);
    munmap(view, size_);
    return bytes;
  }
  static constexpr const char* kName = "/CITIZENCARD_DRIVECARD";

 private:
  std::size_t size_;
};

std::string Utf16Le(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  return bytes;
}

TEST_F(SpecialCalcTest, MainColourComparesRedWithBlueOnly) {
  struct Case {
    const char* name;
    Colour card;
    int expected;
  } cases[] = {
      {"pink", {250, 190, 205}, 1},  {"blue", {120, 170, 235}, 2},
      {"grey", {128, 128, 128}, 2},                               // equal red and blue give 2
      {"white", {255, 255, 255}, 2}, {"green", {10, 250, 9}, 1},  // green plays no part
  };
  for (const Case& c : cases) {
    CImageSpecialCalc calc;
    LoadInto(calc, *MakeImage(61, 39, c.card));
    int out = 0;
    calc.GetMainColor(out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
  CImageSpecialCalc empty;
  int untouched = 7;
  empty.GetMainColor(untouched);
  EXPECT_EQ(untouched, 7);
}

TEST_F(SpecialCalcTest, MainColourTraceGoesOnlyToAnExistingSection) {
  // 8 x 8 pixels, 4 of them sampled: the sums are divided by all 64, so a
  // red of 200 gives 12.5.
  auto card = MakeImage(8, 8, Colour{200, 100, 40});
  const std::string expected =
      Utf16Le("rRatio = 12.500000 \n gRatio = 6.250000 \n bRatio = 2.500000 \n --------------------------\n");
  {
    TraceSection section(4096);
    CImageSpecialCalc calc;
    LoadInto(calc, *card);
    int out = 0;
    calc.GetMainColor(out);
    const std::string bytes = section.Bytes();
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    EXPECT_EQ(bytes.substr(expected.size(), 2), std::string(2, '\0'));
  }
  {
    // Too small for the text: as much as fits, still terminated.
    TraceSection small(16);
    CImageSpecialCalc calc;
    LoadInto(calc, *card);
    int out = 0;
    calc.GetMainColor(out);
    EXPECT_EQ(small.Bytes(), expected.substr(0, 14) + std::string(2, '\0'));
  }
  // Without the section nothing is created.
  CImageSpecialCalc calc;
  LoadInto(calc, *card);
  int out = 0;
  calc.GetMainColor(out);
  EXPECT_EQ(out, 1);
  const int fd = shm_open(TraceSection::kName, O_RDONLY, 0);
  EXPECT_LT(fd, 0);
  if (fd >= 0) close(fd);
}

TEST_F(SpecialCalcTest, AdjustDpiForOcrTagsOnlyTheResolution) {
  struct Case {
    int before, argument, after;
  } cases[] = {{250, 0, 250},   {150, 0, 200},   {600, 0, 300},     {200, 0, 200},    {300, 0, 300},
               {150, 300, 300}, {600, 300, 300}, {250, 1000, 1000}, {150, 1001, 200}, {600, -5, 300}};
  for (const Case& c : cases) {
    auto image = MakeImage(20, 10, kCardLight);
    image->SetXDPI(c.before);
    image->SetYDPI(c.before);
    CImageSpecialCalc calc;
    LoadInto(calc, *image);
    calc.AdjustDPIForOCR(c.argument);
    EXPECT_EQ(calc.GetXImage()->GetXDPI(), c.after) << c.before << " " << c.argument;
    EXPECT_EQ(calc.GetXImage()->GetYDPI(), c.after) << c.before << " " << c.argument;
  }
}

TEST_F(SpecialCalcTest, ArgumentsOutOfRangeChangeNothing) {
  auto patch = MakeImage(12, 9, Colour{200, 80, 30});
  FillBox(*patch, 2, 2, 4, 4, kInk);
  CImageSpecialCalc calc;
  LoadInto(calc, *patch);
  CkrvImage before;
  before.Copy(*calc.GetXImage());
  calc.Threshold(256);
  calc.Threshold(-1);
  calc.Lighten(101);
  calc.Contrast(-101);
  calc.Saturation(101);
  calc.Saturation(-101);
  calc.SplitRGB(0);
  calc.SplitRGB(4);
  EXPECT_TRUE(SamePixels(*calc.GetXImage(), before));
}

TEST_F(SpecialCalcTest, EveryOperationWithoutAnImageDoesNothing) {
  CImageSpecialCalc calc;
  EXPECT_EQ(calc.LoadImageW(platform::FromUtf8(folder_.Join("missing.bmp")).c_str()), 0);
  calc.AdjustDPIForOCR(300);
  calc.ColorChange(30, 30, 30);
  calc.Lighten(10);
  calc.Contrast(10);
  calc.Saturation(30);
  calc.SplitRGB(3);
  calc.Threshold(110);
  calc.AutoColorLevel();
  calc.AutoPixelSharp(8);
  calc.Rotate(90);
  EXPECT_FALSE(calc.Dilate(3));
  EXPECT_FALSE(calc.Crop(KrvRect{0, 0, 5, 5}, nullptr));
  EXPECT_EQ(calc.GetWidth(), 0u);
  EXPECT_EQ(calc.GetPixelIndex(0, 0), 0);
  const std::string out = folder_.Join("out.tif");
  EXPECT_EQ(calc.SaveToFile(platform::FromUtf8(out).c_str(), u"tif"), 0);
  EXPECT_FALSE(test_support::FileExists(out));
}

TEST_F(SpecialCalcTest, SaturationValues) {
  auto patch = MakeImage(3, 1, Colour{200, 100, 50});
  FillBox(*patch, 1, 0, 1, 1, Colour{10, 20, 31});
  FillBox(*patch, 2, 0, 1, 1, Colour{90, 90, 90});
  CImageSpecialCalc calc;
  LoadInto(calc, *patch);
  // -100: every pixel becomes the grey (max + min) / 2, rounded.
  calc.Saturation(-100);
  EXPECT_EQ(At(calc, 0, 0), (Colour{125, 125, 125}));
  EXPECT_EQ(At(calc, 1, 0), (Colour{21, 21, 21}));
  EXPECT_EQ(At(calc, 2, 0), (Colour{90, 90, 90}));

  // +50 on (200, 100, 50): room min(50, 55, 150) = 50; red up and blue down
  // by 25, green (between) down by 50 x 0.5 / 3.
  CImageSpecialCalc more;
  LoadInto(more, *patch);
  more.Saturation(50);
  EXPECT_EQ(At(more, 0, 0), (Colour{225, 92, 25}));
  EXPECT_EQ(At(more, 2, 0), (Colour{90, 90, 90}));
}

TEST_F(SpecialCalcTest, ColorChangeWhitensStrongCasts) {
  auto patch = MakeImage(4, 1, Colour{200, 50, 50});   // red cast: 100 > 30
  FillBox(*patch, 1, 0, 1, 1, Colour{20, 30, 200});    // blue cast: 150 > 30
  FillBox(*patch, 2, 0, 1, 1, Colour{100, 100, 100});  // grey stays
  FillBox(*patch, 3, 0, 1, 1, Colour{120, 45, 45});    // 30 is not above 30
  CImageSpecialCalc calc;
  LoadInto(calc, *patch);
  calc.ColorChange(30, 30, 30);
  EXPECT_EQ(At(calc, 0, 0), kWhite);
  EXPECT_EQ(At(calc, 1, 0), kWhite);
  EXPECT_EQ(At(calc, 2, 0), (Colour{100, 100, 100}));
  EXPECT_EQ(At(calc, 3, 0), (Colour{120, 45, 45}));
}

TEST_F(SpecialCalcTest, AutoColorLevelStretchesBetweenTheNearPoints) {
  // 100 pixels, each value of red and blue held by 1 %: red 50, 52 .. 248
  // gives low 52 and high 246; blue 200, 199 .. 101 gives 102 and 199; a
  // green of one value gives low = high = 100 and turns black.
  auto patch = MakeImage(10, 10, kWhite);
  for (int i = 0; i < 100; ++i)
    FillBox(*patch, i % 10, i / 10, 1, 1, Colour{uint8_t(50 + 2 * i), 100, uint8_t(200 - i)});
  CImageSpecialCalc calc;
  LoadInto(calc, *patch);
  calc.AutoColorLevel();
  auto expectAt = [&](int i, Colour c) {
    // Pixel i sits at column i % 10, row i / 10 from the top.
    EXPECT_EQ(At(calc, i % 10, 9 - i / 10), c) << "pixel " << i;
  };
  expectAt(0, Colour{0, 0, 255});    // red 50 below low; blue 200 above high
  expectAt(1, Colour{0, 0, 255});    // red 52 = low; blue 199 = high
  expectAt(25, Colour{63, 0, 191});  // red 100: 255 x 48 / 194; blue 175: 255 x 73 / 97
  expectAt(98, Colour{255, 0, 0});   // red 246 = high; blue 102 = low
  expectAt(99, Colour{255, 0, 0});   // red 248 above high; blue 101 below low

  // Two common levels only (0 and 255): low 255 lies above high 0; the
  // channel is kept rather than inverted.
  auto twoLevel = MakeImage(10, 10, kWhite);
  FillBox(*twoLevel, 0, 0, 10, 3, Colour{0, 0, 0});
  CImageSpecialCalc kept;
  LoadInto(kept, *twoLevel);
  kept.AutoColorLevel();
  EXPECT_EQ(At(kept, 5, 9), (Colour{0, 0, 0}));
  EXPECT_EQ(At(kept, 5, 0), kWhite);

  // One colour: every channel's low and high are its value: black.
  CImageSpecialCalc flat;
  LoadInto(flat, *MakeImage(5, 4, Colour{90, 160, 220}));
  flat.AutoColorLevel();
  EXPECT_EQ(At(flat, 2, 2), (Colour{0, 0, 0}));
}

TEST_F(SpecialCalcTest, AutoPixelSharpWritesToTheWindowsFirstPixel) {
  // 7 x 7 of grey 100 with one pixel of 200 at x 2, y 2 (from the bottom).
  // The nine windows holding it write x, y = 0..2: the one centred on it
  // gives (16 x 200 - 800) / 8 = 300 -> 255, the others (1600 - 900) / 8 =
  // 87.5 -> 87. Windows without it keep 100; the last three columns and
  // rows are not written.
  auto patch = MakeImage(7, 7, Colour{100, 100, 100});
  FillBox(*patch, 2, 4, 1, 1, Colour{200, 200, 200});
  CImageSpecialCalc calc;
  LoadInto(calc, *patch);
  calc.AutoPixelSharp(8);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      uint8_t expected = 100;
      if (x <= 2 && y <= 2) expected = (x == 1 && y == 1) ? 255 : 87;
      if (x == 2 && y == 2) expected = 87;
      if (x >= 4 || y >= 4) expected = 100;
      EXPECT_EQ(At(calc, x, y).green, expected) << x << "," << y;
    }
  }
}

TEST_F(SpecialCalcTest, TwoLevelImagesStayTwoLevelThroughToneOperations) {
  // The readers sharpen after the threshold: the image must stay two-level
  // for the OCR TIFF.
  auto card = MakeImage(40, 30, kCardLight);
  FillBox(*card, 10, 10, 15, 6, kInk);
  CImageSpecialCalc calc;
  LoadInto(calc, *card);
  calc.Threshold(110);
  ASSERT_EQ(pixGetDepth(calc.GetXImage()->GetPix()), 1);
  EXPECT_EQ(calc.GetPixelIndex(12, 30 - 1 - 12), 1);  // ink
  EXPECT_EQ(calc.GetPixelIndex(2, 2), 0);
  calc.AutoPixelSharp(8);
  calc.ColorChange(30, 30, 30);
  calc.AutoColorLevel();
  calc.Saturation(30);
  EXPECT_EQ(pixGetDepth(calc.GetXImage()->GetPix()), 1);
  EXPECT_EQ(calc.GetPixelIndex(20, 30 - 1 - 12), 1);
}

TEST_F(SpecialCalcTest, PalettedImagesKeepTheirPalette) {
  // An 8-bit paletted card (white, red, black): the red becomes the white
  // entry, the black stays.
  Pix* pix = pixCreate(6, 4, 8);
  PIXCMAP* palette = pixcmapCreate(8);
  pixcmapAddColor(palette, 255, 255, 255);
  pixcmapAddColor(palette, 210, 20, 30);
  pixcmapAddColor(palette, 0, 0, 0);
  pixSetColormap(pix, palette);
  pixSetPixel(pix, 1, 1, 1);
  pixSetPixel(pix, 2, 1, 2);
  CkrvImage image;
  image.TakePix(pix);
  CImageSpecialCalc calc;
  LoadInto(calc, image);
  ASSERT_NE(pixGetColormap(calc.GetXImage()->GetPix()), nullptr);
  calc.ColorChange(30, 30, 30);
  ASSERT_NE(pixGetColormap(calc.GetXImage()->GetPix()), nullptr);
  EXPECT_EQ(At(calc, 1, 2), kWhite);
  EXPECT_EQ(At(calc, 2, 2), (Colour{0, 0, 0}));
}

TEST_F(SpecialCalcTest, SplitRgbKeepsTheChosenChannelAsGrey) {
  for (int channel : {1, 2, 3}) {
    CImageSpecialCalc calc;
    LoadInto(calc, *MakeImage(6, 5, Colour{10, 120, 230}));
    calc.SplitRGB(channel);
    const uint8_t expected = channel == 1 ? 10 : channel == 2 ? 120 : 230;
    EXPECT_EQ(At(calc, 3, 3), (Colour{expected, expected, expected})) << channel;
  }
}

TEST_F(SpecialCalcTest, CropKeepsTheResolutionInPlaceOrIntoTheDestination) {
  auto image = MakeImage(100, 50, kCardLight);
  FillBox(*image, 10, 5, 1, 1, kInk);
  image->SetXDPI(300);
  image->SetYDPI(300);
  CImageSpecialCalc calc;
  LoadInto(calc, *image);
  CImageSpecialCalc emptyDestination;
  ASSERT_TRUE(calc.Crop(KrvRect{10, 5, 60, 45}, &emptyDestination));
  EXPECT_EQ(calc.GetWidth(), 50u);
  EXPECT_EQ(calc.GetHeight(), 40u);
  EXPECT_EQ(calc.GetXImage()->GetXDPI(), 300);
  EXPECT_EQ(At(calc, 0, 39), kInk);  // the top-left pixel

  CImageSpecialCalc source, destination;
  LoadInto(source, *image);
  LoadInto(destination, *MakeImage(3, 3, kWhite));
  destination.GetXImage()->SetXDPI(72);
  ASSERT_TRUE(source.Crop(KrvRect{0, 0, 20, 10}, &destination));
  EXPECT_EQ(source.GetWidth(), 100u);
  EXPECT_EQ(destination.GetWidth(), 20u);
  EXPECT_EQ(destination.GetXImage()->GetXDPI(), 300);
  EXPECT_EQ(destination.GetXImage()->GetYDPI(), 300);
}

TEST_F(SpecialCalcTest, PreparationChainSavesATwoLevelTiffAt300Dpi) {
  // The readers' built-in recipe, then the resolution tag and the save.
  auto card = MakeImage(120, 80, Colour{240, 200, 210});
  FillBox(*card, 10, 30, 90, 10, kInk);
  CImageSpecialCalc calc;
  LoadInto(calc, *card);
  calc.Saturation(30);
  calc.SplitRGB(3);
  calc.Threshold(113);
  calc.AdjustDPIForOCR(300);
  const std::string out = folder_.Join("work.tif");
  ASSERT_EQ(calc.SaveToFile(platform::FromUtf8(out).c_str(), u"tif"), 1);
  CkrvImage saved;
  ASSERT_TRUE(saved.Load(platform::FromUtf8(out).c_str()));
  EXPECT_EQ(pixGetDepth(saved.GetPix()), 1);
  EXPECT_EQ(saved.GetXDPI(), 300);
  EXPECT_EQ(saved.GetPixelIndex(50, 80 - 1 - 35), 1);
  EXPECT_EQ(saved.GetPixelIndex(50, 5), 0);
}

}  // namespace
