// The steps that keep faded ink, on small real Leptonica images.
#include "readers/shared/card_image_faint_ink.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <cmath>
#include <functional>

#include "outside/krv_image.h"

namespace {

constexpr int kWidth = 400, kHeight = 260;
constexpr l_int32 kPaper = 235;

// A grey page painted by levelAt(x, y), held by a CkrvImage.
void PaintGrey(CkrvImage& image, const std::function<l_int32(int, int)>& levelAt, int width = kWidth,
               int height = kHeight) {
  Pix* pix = pixCreate(width, height, 8);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixSetPixel(pix, x, y, levelAt(x, y));
  image.TakePix(pix);
}

l_int32 Level(const CkrvImage& image, int x, int y) {
  l_uint32 value = 0;
  pixGetPixel(image.GetPix(), x, y, &value);
  return static_cast<l_int32>(value);
}

// Upright strokes 5 pixels wide and 30 high, 20 apart, in rows of letters
// along y = 40, 110 and 180: a page of value print.
bool OnStroke(int x, int y) {
  const bool inRow = (y % 70) >= 40 && (y % 70) < 70 && y < 240;
  return inRow && x >= 20 && x < 380 && (x % 20) < 5;
}

// What glare does: every level moved `share` of the way towards white.
l_int32 Glared(l_int32 level, double share) { return static_cast<l_int32>(std::lround(level + (255 - level) * share)); }

TEST(FaintInkTest, GlareAndStainsAreEvenedOutWhilePrintKeepsItsLevel) {
  // Grey ink at 130 on paper; a glare band at x 150..230 lifting half the
  // way to white; a stain darkening the paper by 15 percent at x 260..340;
  // a photo-dark block at the top left stays print.
  auto original = [](int x, int y) -> l_int32 {
    if (x < 60 && y < 30) return 50;
    return OnStroke(x, y) ? 130 : kPaper;
  };
  auto scanned = [&](int x, int y) -> l_int32 {
    const l_int32 level = original(x, y);
    if (x >= 150 && x < 230) return Glared(level, 0.5);
    if (x >= 260 && x < 340) return static_cast<l_int32>(level * 0.85);
    return level;
  };
  CkrvImage image;
  PaintGrey(image, scanned);
  ASSERT_TRUE(EvenOutGlareAndStains(image, 300));
  struct Probe {
    const char* what;
    int x, y;
    l_int32 lowest, highest;
  } const probes[] = {
      // paper as light as under glare leaves little darkness to measure:
      // the ink may come back somewhat darker than it was, never lighter
      {"ink under glare", 180, 50, 100, 140},   {"paper under glare", 190, 50, kPaper - 10, 255},
      {"ink on the stain", 282, 120, 120, 140}, {"paper on the stain", 292, 120, kPaper - 10, 255},
      {"ink in the clear", 40, 190, 130, 130},  {"paper in the clear", 50, 190, kPaper, kPaper},
      {"photo-dark print", 20, 10, 50, 50},
  };
  for (const Probe& probe : probes) {
    EXPECT_GE(Level(image, probe.x, probe.y), probe.lowest) << probe.what;
    EXPECT_LE(Level(image, probe.x, probe.y), probe.highest) << probe.what;
  }
}

TEST(FaintInkTest, EvenOutRefusesWhatItCannotWorkOn) {
  CkrvImage empty;
  EXPECT_FALSE(EvenOutGlareAndStains(empty, 300));
  CkrvImage flat;
  PaintGrey(flat, [](int, int) { return kPaper; });
  EXPECT_FALSE(EvenOutGlareAndStains(flat, 300)) << "nothing to even out";
  CkrvImage glared;
  PaintGrey(glared, [](int x, int y) { return x < 200 ? Glared(OnStroke(x, y) ? 130 : kPaper, 0.5) : kPaper; });
  EXPECT_FALSE(EvenOutGlareAndStains(glared, 100)) << "a highest gain of 100 percent changes nothing";
}

// The measured ink follows the card's own ink, black or faded, and the
// threshold lands between it and the paper.
TEST(FaintInkTest, TheThresholdFollowsTheMeasuredValueInk) {
  struct Case {
    l_int32 ink;
    int share;
    int expectedLevel;
  } const cases[] = {
      {30, 50, 132},    // black print: about where a fixed level would be
      {120, 50, 177},   // faded grey: half way to the paper
      {160, 40, 190},   // fainter still
      {120, 0, 110},    // share off: the fallback
      {120, 100, 110},  // share out of range: the fallback
  };
  for (const Case& c : cases) {
    CkrvImage image;
    PaintGrey(image, [&](int x, int y) { return OnStroke(x, y) ? c.ink : kPaper; });
    if (c.share >= 1 && c.share <= 99) {
      const MeasuredInk measured = MeasureValueInk(image);
      ASSERT_TRUE(measured.found) << c.ink;
      EXPECT_NEAR(measured.ink, c.ink, 2);
      EXPECT_NEAR(measured.paper, kPaper, 2);
    }
    EXPECT_NEAR(LevelFromMeasuredInk(image, c.share, 110), c.expectedLevel, 3) << c.ink << " " << c.share;
  }
  CkrvImage blank;
  PaintGrey(blank, [](int, int) { return kPaper; });
  EXPECT_FALSE(MeasureValueInk(blank).found);
  EXPECT_EQ(LevelFromMeasuredInk(blank, 50, 110), 110) << "nothing measured: the fallback";
}

// Only ink that the side's own level would cut away counts as faded: a
// page of dark values keeps the side's preparation as it was.
TEST(FaintInkTest, ValueInkIsFadedWhenTheSideLevelWouldCutIt) {
  struct Case {
    l_int32 ink;
    int level;
    bool faded;
  } const cases[] = {
      {30, 110, false},   // black values
      {100, 110, false},  // grey, but still darker than the level
      {115, 110, true},   // lighter than the level: half its pixels would go
      {160, 95, true},
  };
  for (const Case& c : cases) {
    CkrvImage image;
    PaintGrey(image, [&](int x, int y) { return OnStroke(x, y) ? c.ink : kPaper; });
    EXPECT_EQ(IsValueInkFaded(image, c.level), c.faded) << c.ink << " at " << c.level;
  }
  // Blurred black print: a dark middle, most of each stroke grey.
  CkrvImage blurred;
  PaintGrey(blurred, [](int x, int y) { return OnStroke(x, y) ? (x % 20 == 2 ? 30 : 130) : kPaper; });
  ASSERT_GE(MeasureValueInk(blurred).ink, 110) << "most of the ink is lighter than the level";
  EXPECT_FALSE(IsValueInkFaded(blurred, 110)) << "a dark core is no faded ink";
  // Black values among many more marks of thin grey guilloche or stamp
  // lines: the lines are no value ink.
  CkrvImage lined;
  PaintGrey(lined, [](int x, int y) {
    if (y < 70) return OnStroke(x, y) && x < 200 ? 30 : kPaper;
    return y >= 80 && (x % 6) < 2 && (y % 30) < 20 ? 125 : kPaper;
  });
  ASSERT_GE(MeasureValueInk(lined).ink, 110) << "most of the marks are the grey lines";
  EXPECT_FALSE(IsValueInkFaded(lined, 110)) << "thin lines are no faded values";
  CkrvImage blank;
  PaintGrey(blank, [](int, int) { return kPaper; });
  EXPECT_FALSE(IsValueInkFaded(blank, 110)) << "nothing measured";
}

TEST(FaintInkTest, LongStraightLinesGoAndLettersStay) {
  // Two-level: letters (strokes), a scanner streak down the whole page and
  // a ruled line across it, both through letters.
  Pix* pix = pixCreate(kWidth, kHeight, 1);
  Pix* letters = pixCreate(kWidth, kHeight, 1);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (OnStroke(x, y)) {
        pixSetPixel(pix, x, y, 1);
        pixSetPixel(letters, x, y, 1);
      }
      if (x == 110 || x == 111 || y == 75) pixSetPixel(pix, x, y, 1);
    }
  CkrvImage image;
  image.TakePix(pix);
  ASSERT_TRUE(ClearLongStraightLines(image));
  l_int32 same = 0;
  pixEqual(image.GetPix(), letters, &same);
  EXPECT_TRUE(same) << "only the lines went";
  EXPECT_FALSE(ClearLongStraightLines(image)) << "no line left";
  pixDestroy(&letters);

  CkrvImage grey;
  PaintGrey(grey, [](int, int) { return kPaper; });
  EXPECT_FALSE(ClearLongStraightLines(grey)) << "two-level images only";
}

}  // namespace
