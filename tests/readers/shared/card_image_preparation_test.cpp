// Card image preparation on real images and real settings files.
#include <gtest/gtest.h>

#include <leptonica/allheaders.h>

#include "platform/text.h"
#include "readers/shared/card_image_preparation.h"
#include "tests/support/test_support.h"

namespace {

class CardImagePreparationTest : public ::testing::Test {
 protected:
  // A card of one grey level, saved as a 24-bit BMP.
  void WriteGreyCard(uint8_t grey) {
    Pix* pix = pixCreate(120, 80, 32);
    pixSetAllArbitrary(pix, (l_uint32(grey) << 24) | (l_uint32(grey) << 16) | (l_uint32(grey) << 8));
    ASSERT_EQ(pixWrite(trimmed_.c_str(), pix, IFF_BMP), 0);
    pixDestroy(&pix);
  }
  // Runs the preparation with `settings` as the side settings file's text
  // (no file at all when nullopt) and returns the working TIFF, or null.
  Pix* Prepare(const std::optional<std::string>& settings) {
    if (settings) test_support::WriteBytes(settingsPath_, *settings);
    const std::u16string trimmed = platform::FromUtf8(trimmed_), tiff = platform::FromUtf8(tiff_),
                         scan = platform::FromUtf8(scan_);
    const std::optional<SideSettings> sideSettings = LoadSideSettings(settings ? settingsPath_ : missingPath_);
    EXPECT_TRUE(sideSettings);
    if (!sideSettings) return nullptr;
    EXPECT_EQ(PrepareCardImageForOcr(trimmed.c_str(), *sideSettings, tiff.c_str(), scan.c_str()), 1);
    return pixRead(tiff_.c_str());
  }
  // Whether the working TIFF's middle pixel is ink.
  static bool MiddleIsInk(Pix* pix) {
    l_uint32 value = 0;
    pixGetPixel(pix, pixGetWidth(pix) / 2, pixGetHeight(pix) / 2, &value);
    return value == 1;
  }
  struct Rgb {
    l_int32 r, g, b;
  };
  // A card painted by `colourAt(x, y)` (y from the top), saved as a 24-bit BMP.
  template <typename ColourAt>
  void WriteColourCard(int width, int height, ColourAt colourAt) {
    Pix* pix = pixCreate(width, height, 32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgb colour = colourAt(x, y);
        composeRGBPixel(colour.r, colour.g, colour.b, &pix->data[y * pix->wpl + x]);
      }
    ASSERT_EQ(pixWrite(trimmed_.c_str(), pix, IFF_BMP), 0);
    pixDestroy(&pix);
  }
  // A card painted by `greyAt(x, y)`, saved as a 24-bit BMP.
  template <typename GreyAt>
  void WritePaintedCard(int width, int height, GreyAt greyAt) {
    WriteColourCard(width, height, [&](int x, int y) {
      const l_int32 grey = greyAt(x, y);
      return Rgb{grey, grey, grey};
    });
  }
  static bool IsInk(Pix* pix, int x, int y) {
    l_uint32 value = 0;
    pixGetPixel(pix, x, y, &value);
    return value == 1;
  }
  std::string Debug(int number) const { return folder_.Join("20080808F-" + std::to_string(number) + ".bmp"); }

  test_support::ScopedTempFolder folder_;
  std::string trimmed_ = folder_.Join("trimmed.bmp");
  std::string settingsPath_ = folder_.Join("ID4123MF.ini");
  std::string missingPath_ = folder_.Join("ID4123MB.ini");
  std::string tiff_ = folder_.Join("working.tif");
  std::string scan_ = folder_.Join("20080808F.BMP");
};

TEST_F(CardImagePreparationTest, BuiltInRecipeCutsAt113AndASettingsFileWithoutEAt110) {
  WriteGreyCard(111);
  Pix* builtIn = Prepare(std::nullopt);
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(pixGetDepth(builtIn), 1);
  EXPECT_EQ(pixGetXRes(builtIn), 300);
  EXPECT_EQ(pixGetYRes(builtIn), 300);
  EXPECT_TRUE(MiddleIsInk(builtIn)) << "111 is below the built-in 113";
  pixDestroy(&builtIn);

  Pix* configured = Prepare("[cfg]\nz=1\n");
  ASSERT_NE(configured, nullptr);
  EXPECT_FALSE(MiddleIsInk(configured)) << "111 is not below the default 110";
  EXPECT_EQ(pixGetXRes(configured), 300);
  pixDestroy(&configured);
  EXPECT_TRUE(test_support::FileExists(Debug(7))) << "the threshold always runs";
  for (int n : {0, 1, 2, 3, 4, 5, 6}) EXPECT_FALSE(test_support::FileExists(Debug(n))) << n;
}

TEST_F(CardImagePreparationTest, WithoutSettingsFileNoDebuggingImageIsWritten) {
  WriteGreyCard(200);
  // "z" cannot be read from a file that is not there; a settings file of
  // another side holding z=1 must not count either.
  test_support::WriteBytes(folder_.Join("ID4123WF.ini"), "[cfg]\nz=1\n");
  Pix* pix = Prepare(std::nullopt);
  ASSERT_NE(pix, nullptr);
  pixDestroy(&pix);
  for (int n = 0; n <= 7; ++n) EXPECT_FALSE(test_support::FileExists(Debug(n))) << n;
}

TEST_F(CardImagePreparationTest, KeysRunOnlyForTheirValuesAndSharpeningComesAfterTheThreshold) {
  WriteGreyCard(90);
  Pix* pix = Prepare("[cfg]\nz=1\ni=2\na=2\nb=5\nc=-10\nh=1\nd=3\ne=128\nq=1\n");
  ASSERT_NE(pix, nullptr);
  EXPECT_TRUE(MiddleIsInk(pix));
  pixDestroy(&pix);

  EXPECT_FALSE(test_support::FileExists(Debug(0))) << "\"i\" 2 does not run the colour levels";
  // Each debugging image shows the image right after its step: colour
  // steps keep colour, the channel is grey, the threshold two-level, and
  // sharpening (5) ran on the two-level image, after the threshold (7).
  const std::pair<int, int> depths[] = {{1, 32}, {2, 32}, {3, 32}, {4, 32}, {6, 8}, {7, 1}, {5, 1}};
  for (const auto& [number, depth] : depths) {
    Pix* debug = pixRead(Debug(number).c_str());
    ASSERT_NE(debug, nullptr) << number;
    EXPECT_EQ(pixGetDepth(debug) == 1 ? 1 : pixGetDepth(debug) == 8 ? 8 : 32, depth) << number;
    pixDestroy(&debug);
  }
}

// The added steps, each off unless its key is 1 (or, for "e2", a level).
TEST_F(CardImagePreparationTest, AddedStepsFlattenLightGrowFaintStrokesAndClearEdgeInk) {
  // Paper that darkens from 240 on the left to 130 on the right, under
  // marks 90 levels darker than the paper around them: one at each side.
  auto paper = [](int x) { return 240 - 110 * x / 199; };
  WritePaintedCard(200, 120, [&](int x, int y) {
    const bool mark = y >= 50 && y < 70 && ((x >= 20 && x < 40) || (x >= 160 && x < 180));
    return paper(x) - (mark ? 90 : 0);
  });
  Pix* plain = Prepare("[cfg]\ne=150\n");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(IsInk(plain, 190, 10)) << "without flattening the dark side's paper is cut as ink";
  pixDestroy(&plain);
  Pix* flat = Prepare("[cfg]\nz=1\nn=1\ne=150\n");
  ASSERT_NE(flat, nullptr);
  EXPECT_FALSE(IsInk(flat, 190, 10)) << "flattened paper is paper everywhere";
  EXPECT_FALSE(IsInk(flat, 10, 10));
  EXPECT_TRUE(IsInk(flat, 30, 60)) << "the mark on the light side";
  EXPECT_TRUE(IsInk(flat, 170, 60)) << "the mark on the dark side";
  pixDestroy(&flat);
  EXPECT_TRUE(test_support::FileExists(Debug(8)));

  // A stroke with a dark core and a faint tail, and a faint patch alone.
  WritePaintedCard(200, 120, [](int x, int y) {
    if (y >= 50 && y < 54 && x >= 20 && x < 40) return 60;     // dark core
    if (y >= 50 && y < 54 && x >= 40 && x < 80) return 130;    // its faint tail
    if (y >= 50 && y < 54 && x >= 120 && x < 160) return 130;  // faint on its own
    return 230;
  });
  Pix* grown = Prepare("[cfg]\ne=100\ne2=150\n");
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(IsInk(grown, 30, 51));
  EXPECT_TRUE(IsInk(grown, 70, 51)) << "the tail grows from the core";
  EXPECT_FALSE(IsInk(grown, 140, 51)) << "faint print without a dark pixel stays paper";
  pixDestroy(&grown);

  // Scanner background left along the left edge and in a corner, and a mark
  // inside the card.
  WritePaintedCard(200, 120, [](int x, int y) {
    if (x < 6 || (x < 20 && y < 20)) return 20;
    if (y >= 50 && y < 70 && x >= 90 && x < 110) return 40;
    return 230;
  });
  Pix* kept = Prepare("[cfg]\n");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(IsInk(kept, 2, 60)) << "without \"o\" the background stays";
  pixDestroy(&kept);
  Pix* cleared = Prepare("[cfg]\nz=1\no=1\n");
  ASSERT_NE(cleared, nullptr);
  EXPECT_FALSE(IsInk(cleared, 2, 60));
  EXPECT_FALSE(IsInk(cleared, 15, 10));
  EXPECT_TRUE(IsInk(cleared, 100, 60)) << "ink clear of the edge stays";
  EXPECT_EQ(pixGetXRes(cleared), 300);
  pixDestroy(&cleared);
  EXPECT_TRUE(test_support::FileExists(Debug(9)));
}

// Label print smaller than the values goes line by line: two value lines
// (one with the dot of an İ and a full stop, one with a cedilla under a
// letter) and between them a line of letters a little over half their
// height.
TEST_F(CardImagePreparationTest, SmallPrintLinesGoWholeWhileDotsAndCedillasStay) {
  auto inBlock = [](int x, int y, int left, int top, int width, int height) {
    return x >= left && x < left + width && y >= top && y < top + height;
  };
  WritePaintedCard(300, 240, [&](int x, int y) {
    for (int k = 0; k < 6; ++k) {
      if (inBlock(x, y, 20 + 24 * k, 30, 14, 30)) return 20;  // value letters
      if (inBlock(x, y, 20 + 14 * k, 80, 8, 16)) return 20;   // label letters
    }
    for (int k = 0; k < 5; ++k)
      if (inBlock(x, y, 20 + 24 * k, 120, 14, 30)) return 20;
    if (inBlock(x, y, 23, 22, 5, 4)) return 20;    // the dot above the first letter
    if (inBlock(x, y, 166, 55, 5, 5)) return 20;   // a full stop
    if (inBlock(x, y, 24, 153, 5, 5)) return 20;   // a cedilla
    if (inBlock(x, y, 250, 200, 3, 3)) return 20;  // a lone speck
    return 240;
  });
  struct Point {
    int x, y;
    const char* what;
  };
  const Point kept[] = {{25, 45, "value letter"},
                        {25, 24, "dot"},
                        {168, 57, "full stop"},
                        {26, 155, "cedilla"},
                        {251, 201, "lone speck"}};
  const Point label{24, 88, "label letter"};

  Pix* plain = Prepare("[cfg]\nz=1\n");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(IsInk(plain, label.x, label.y)) << "without \"s\" the label stays";
  pixDestroy(&plain);
  EXPECT_FALSE(test_support::FileExists(Debug(10)));
  // A percentage of 100 or more is no setting: the file is refused.
  test_support::WriteBytes(settingsPath_, "[cfg]\ns=100\n");
  EXPECT_FALSE(LoadSideSettings(settingsPath_));

  Pix* cleaned = Prepare("[cfg]\nz=1\ns=70\n");
  ASSERT_NE(cleaned, nullptr);
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(IsInk(cleaned, 24 + 14 * k, 88)) << "label letter " << k;
  for (const Point& point : kept) EXPECT_TRUE(IsInk(cleaned, point.x, point.y)) << point.what;
  EXPECT_EQ(pixGetXRes(cleaned), 300);
  pixDestroy(&cleaned);
  EXPECT_TRUE(test_support::FileExists(Debug(10)));

  // Below half the values' height the label line is not small enough.
  Pix* lenient = Prepare("[cfg]\ns=50\n");
  ASSERT_NE(lenient, nullptr);
  EXPECT_TRUE(IsInk(lenient, label.x, label.y));
  pixDestroy(&lenient);
}

// Hollow letters 12 x 20 pixels in rows of 20 on a 400 x 250 card: the
// letter in `column` and `row` (both from 0) has the grey `letterGrey`
// returns for it, 0 for none; everything else the grey of `background`.
template <typename LetterGrey, typename Background>
int LetterGridGrey(int x, int y, LetterGrey letterGrey, Background background) {
  const int column = (x - 10) / 19, row = (y - 10) / 40;
  const int cx = (x - 10) % 19, cy = (y - 10) % 40;
  const bool stroke =
      x >= 10 && y >= 10 && column < 20 && cx < 12 && cy < 20 && (cx < 2 || cx >= 10 || cy < 2 || cy >= 18);
  const int grey = stroke ? letterGrey(column, row) : 0;
  return grey != 0 ? grey : background(x, y);
}

// Light label print beside the values.
int LabelOnPaper(int x, int y) { return y >= 200 && y < 220 && x >= 20 && x < 200 ? 135 : 240; }

// "e3": a light face that is all paper at "e" is cut higher, up to "e3";
// a page whose letters are whole at "e" is cut at "e", so light label print
// beside them stays paper.
TEST_F(CardImagePreparationTest, ThresholdRisesOnlyWhenTheLettersFallApart) {
  auto paintCard = [&](int letterGrey) {  // 60 letters
    WritePaintedCard(400, 250, [&](int x, int y) {
      return LetterGridGrey(
          x, y, [&](int, int row) { return row < 3 ? letterGrey : 0; }, LabelOnPaper);
    });
  };
  paintCard(130);
  Pix* light = Prepare("[cfg]\ne=95\ne3=170\n");
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(IsInk(light, 10, 15)) << "the light letters are ink at a higher level";
  pixDestroy(&light);
  Pix* fixed = Prepare("[cfg]\ne=95\n");
  ASSERT_NE(fixed, nullptr);
  EXPECT_FALSE(IsInk(fixed, 10, 15)) << "without \"e3\" the level stays";
  pixDestroy(&fixed);

  paintCard(20);
  Pix* bold = Prepare("[cfg]\ne=95\ne3=170\n");
  ASSERT_NE(bold, nullptr);
  EXPECT_TRUE(IsInk(bold, 10, 15));
  EXPECT_FALSE(IsInk(bold, 100, 210)) << "whole letters at \"e\": the label grey stays paper";
  pixDestroy(&bold);

  // Enough letters whole at "e", but the lighter two fifths of them only a
  // step higher: the level rises that one step, and no further.
  WritePaintedCard(400, 250, [&](int x, int y) {
    return LetterGridGrey(
        x, y, [](int column, int row) { return row < 3 ? (column < 12 ? 20 : 100) : 0; }, LabelOnPaper);
  });
  Pix* mixed = Prepare("[cfg]\ne=95\ne3=170\n");
  ASSERT_NE(mixed, nullptr);
  EXPECT_TRUE(IsInk(mixed, 10 + 19 * 15, 15)) << "the lighter letters are ink";
  EXPECT_FALSE(IsInk(mixed, 100, 210)) << "the label grey stays paper";
  pixDestroy(&mixed);

  // Few values (24 letters), all whole at "e", on a background pattern that
  // comes out in letter-sized pieces only much higher: the level stays.
  WritePaintedCard(400, 250, [&](int x, int y) {
    return LetterGridGrey(
        x, y, [](int column, int row) { return row < 2 && column < 12 ? 20 : 0; },
        [](int px, int py) {
          const int cx = px % 25, cy = (py - 110) % 30;
          return py >= 110 && py < 230 && cx < 14 && cy < 18 && (cx < 2 || cy < 2) ? 150 : 240;
        });
  });
  Pix* few = Prepare("[cfg]\ne=95\ne3=170\n");
  ASSERT_NE(few, nullptr);
  EXPECT_TRUE(IsInk(few, 10, 15));
  EXPECT_FALSE(IsInk(few, 0, 110)) << "the background pattern stays paper";
  pixDestroy(&few);
}

// "h4": the half-mixed edge of coloured label print, which colour removal
// leaves behind, goes white; black value ink beside it stays.
TEST_F(CardImagePreparationTest, ColourFringesGoWithTheirPrint) {
  WriteColourCard(200, 120, [](int x, int y) {
    if (x >= 20 && x < 60 && y >= 50 && y < 70) return Rgb{220, 30, 30};   // label
    if (x >= 18 && x < 62 && y >= 48 && y < 72) return Rgb{200, 90, 90};   // its fringe
    if (x >= 100 && x < 140 && y >= 50 && y < 70) return Rgb{20, 20, 20};  // value ink
    return Rgb{240, 240, 240};
  });

  Pix* plain = Prepare("[cfg]\nh=1\nh1=25\nh2=25\nh3=25\ne=130\n");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(IsInk(plain, 40, 60)) << "the label's own colour goes";
  EXPECT_TRUE(IsInk(plain, 19, 60)) << "without \"h4\" its edge stays as ink";
  pixDestroy(&plain);

  Pix* cleaned = Prepare("[cfg]\nz=1\nh=1\nh1=25\nh2=25\nh3=25\nh4=80\ne=130\n");
  ASSERT_NE(cleaned, nullptr);
  EXPECT_FALSE(IsInk(cleaned, 19, 60));
  EXPECT_FALSE(IsInk(cleaned, 40, 49));
  EXPECT_TRUE(IsInk(cleaned, 120, 60)) << "black value ink stays";
  pixDestroy(&cleaned);
  EXPECT_TRUE(test_support::FileExists(Debug(11)));
}

// "h5": black print with a slight blue cast survives raised saturation and
// colour removal; a red label still goes.
TEST_F(CardImagePreparationTest, DarkInkWithACastComesBackAfterTheColourSteps) {
  WriteColourCard(200, 120, [](int x, int y) {
    if (y >= 50 && y < 70 && x >= 20 && x < 60) return Rgb{16, 16, 28};     // value ink, cast blue
    if (y >= 50 && y < 70 && x >= 100 && x < 140) return Rgb{200, 40, 40};  // label
    return Rgb{240, 235, 240};
  });

  const std::string steps = "[cfg]\nc=100\nh=1\nh1=25\nh2=25\nh3=25\nd=3\ne=95\n";
  Pix* lost = Prepare(steps);
  ASSERT_NE(lost, nullptr);
  EXPECT_FALSE(IsInk(lost, 40, 60)) << "saturation turns the cast into a colour that is removed";
  pixDestroy(&lost);

  Pix* kept = Prepare(steps + "z=1\nh5=80\n");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(IsInk(kept, 40, 60));
  EXPECT_FALSE(IsInk(kept, 120, 60)) << "the label still goes";
  pixDestroy(&kept);
  EXPECT_TRUE(test_support::FileExists(Debug(12)));
}

// The shipped front settings keep a thin face whole: a light stroke joined
// to a dark one is ink, a patch of the same light grey alone (label print)
// stays paper. Grey in every channel, so the kept channel does not matter;
// black and white fill enough of the card that automatic levels change
// little.
TEST_F(CardImagePreparationTest, ShippedFrontSettingsKeepThinStrokesAndDropLabelGrey) {
  WritePaintedCard(200, 120, [](int x, int y) {
    if (y >= 50 && y < 53 && x >= 20 && x < 40) return 20;     // a stem's black core
    if (y >= 50 && y < 53 && x >= 40 && x < 80) return 135;    // its thin hairline
    if (y >= 50 && y < 53 && x >= 120 && x < 160) return 135;  // label print alone
    if (y >= 80 && y < 110 && x >= 100 && x < 180) return 20;  // a photo's dark part
    return 240;
  });
  for (const char* side : {"ID4123MF.ini", "ID4123WF.ini"}) {
    SCOPED_TRACE(side);
    Pix* working =
        Prepare(test_support::ReadBytes(test_support::SourcePath(std::string("readers/citizencard/settings/") + side)));
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(IsInk(working, 30, 51));
    EXPECT_TRUE(IsInk(working, 70, 51)) << "the hairline stays joined to its stem";
    EXPECT_FALSE(IsInk(working, 140, 51)) << "label grey without a dark stroke stays paper";
    pixDestroy(&working);
  }
}

// The worn card of the tests below: upright strokes in three rows, and a
// glare band at x 200..290 lifting everything half way to white.
bool OnWornStroke(int x, int y) { return y % 60 >= 20 && y % 60 < 50 && x % 24 < 5 && x > 20 && x < 380; }
l_int32 UnderWornGlare(int x, l_int32 level) { return x >= 200 && x < 290 ? level + (255 - level) / 2 : level; }

// A worn card: strokes of faded grey ink (125) on paper (235), some of
// them under a glare band that lifts everything half way to white. The
// side's own settings lose them; the preparation keeping faint ink keeps
// every stroke, runs its named steps (images 13 and 8) and still
// leaves the paper white.
TEST_F(CardImagePreparationTest, KeepingFaintInkKeepsFadedStrokesUnderGlare) {
  WriteColourCard(400, 240, [&](int x, int y) {
    const l_int32 level = UnderWornGlare(x, OnWornStroke(x, y) ? 125 : 235);
    return Rgb{level, level, level};
  });
  const std::string settings = "[cfg]\nz=1\nd=1\ne=110\n";
  Pix* plain = Prepare(settings);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(IsInk(plain, 242, 35)) << "faded ink is lost at the side's fixed level";
  pixDestroy(&plain);

  test_support::WriteBytes(settingsPath_, settings);
  const std::optional<SideSettings> sideSettings = LoadSideSettings(settingsPath_);
  ASSERT_TRUE(sideSettings);
  const std::u16string trimmed = platform::FromUtf8(trimmed_), tiff = platform::FromUtf8(tiff_),
                       scan = platform::FromUtf8(scan_);
  EXPECT_EQ(PrepareCardImageKeepingFaintInk(trimmed.c_str(), *sideSettings, tiff.c_str(), scan.c_str()), 1);
  Pix* kept = pixRead(tiff_.c_str());
  ASSERT_NE(kept, nullptr);
  for (const int x : {48, 120, 240, 264}) {
    EXPECT_TRUE(IsInk(kept, x + 2, 35)) << "stroke at " << x << (x >= 200 ? " under the glare" : "");
    EXPECT_FALSE(IsInk(kept, x + 12, 35)) << "paper beside " << x;
  }
  pixDestroy(&kept);
  for (const int number : {13, 8}) EXPECT_TRUE(test_support::FileExists(Debug(number))) << number;
}

// "w" on the side's own page: the faded card of the test above keeps its
// strokes, under the glare too; a card with black values is prepared
// exactly as without the key.
TEST_F(CardImagePreparationTest, FadedInkShareActsOnFadedCardsOnly) {
  const std::string plainSettings = "[cfg]\nz=1\nd=1\ne=110\n", fadedSettings = plainSettings + "w=30\n";

  WriteColourCard(400, 240, [&](int x, int y) {
    const l_int32 level = UnderWornGlare(x, OnWornStroke(x, y) ? 30 : 235);
    return Rgb{level, level, level};
  });
  Pix* plain = Prepare(plainSettings);
  Pix* dark = Prepare(fadedSettings);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(dark, nullptr);
  l_int32 same = 0;
  pixEqual(plain, dark, &same);
  EXPECT_TRUE(same) << "black values: the side's own page";
  EXPECT_FALSE(test_support::FileExists(Debug(13)));
  pixDestroy(&plain);
  pixDestroy(&dark);

  WriteColourCard(400, 240, [&](int x, int y) {
    const l_int32 level = UnderWornGlare(x, OnWornStroke(x, y) ? 125 : 235);
    return Rgb{level, level, level};
  });
  Pix* faded = Prepare(fadedSettings);
  ASSERT_NE(faded, nullptr);
  for (const int x : {48, 120, 240, 264}) {
    EXPECT_TRUE(IsInk(faded, x + 2, 35)) << "stroke at " << x << (x >= 200 ? " under the glare" : "");
    EXPECT_FALSE(IsInk(faded, x + 12, 35)) << "paper beside " << x;
  }
  EXPECT_TRUE(test_support::FileExists(Debug(13))) << "glare and stains evened out";
  pixDestroy(&faded);
}

TEST_F(CardImagePreparationTest, ATrimmedImageThatDoesNotLoadLeavesNoTiff) {
  test_support::WriteBytes(trimmed_, "not an image");
  Pix* pix = Prepare("[cfg]\nz=1\n");
  EXPECT_EQ(pix, nullptr);
  EXPECT_FALSE(test_support::FileExists(tiff_));
  EXPECT_FALSE(test_support::FileExists(Debug(7)));
}

}  // namespace
