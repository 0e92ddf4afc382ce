#include "readers/shared/card_image_cleaning.h"

#include <leptonica/allheaders.h>

#include <algorithm>

#include "outside/krv_image.h"

namespace {

// The paper level is measured on a copy reduced 4 times and closed over
// 15 of its pixels (60 of the card's): wider than any character stroke at
// scan resolutions, so printed marks do not darken the estimate.
constexpr l_int32 kReduction = 4;
constexpr l_int32 kClosingSize = 15;
constexpr l_int32 kPaperLevel = 200;
constexpr l_int32 kEdgeConnectivity = 8;

// Letter-sized marks: from a thirtieth to an eighth of the card's short
// side (values print at 2 to 6 mm on a card 54 mm high).
constexpr l_int32 kShortestLetterShare = 30;
constexpr l_int32 kTallestLetterShare = 8;
// Every card side prints more value letters than this; a page with fewer
// has broken them up.
constexpr int kEnoughLetters = 30;
constexpr int kFewestWholeLetters = 20;
constexpr int kLevelStep = 15;

// Colour fringes are looked for this far (in pixels) around removed print.
constexpr l_int32 kFringeReach = 2;

// Two 32-bit colour images of one size: a picture before and after a step.
bool AreColourTwins(Pix* a, Pix* b) {
  return a && b && pixGetDepth(a) == 32 && pixGetDepth(b) == 32 && pixSizesEqual(a, b);
}

bool IsWhite(l_uint32 word) { return (word >> 8) == 0xFFFFFFu; }

// Value ink, however tinted by the scanner, keeps every channel below this;
// the edges of coloured print are lighter.
constexpr l_int32 kInkBrightest = 120;

// A fringe pixel: lighter than ink in some channel and its channels spread
// by at least `chroma` levels (any grey spreads by none).
bool IsColourFringe(l_uint32 word, int chroma) {
  l_int32 r, g, b;
  extractRGBValues(word, &r, &g, &b);
  const l_int32 brightest = std::max({r, g, b});
  return brightest >= kInkBrightest && brightest - std::min({r, g, b}) >= chroma;
}

// Colormapped images are turned into plain grey or colour first.
Pix* WithoutColormap(Pix* pix) { return pixRemoveColormap(pix, REMOVE_CMAP_BASED_ON_SRC); }

}  // namespace

bool FlattenBackground(CkrvImage& image) {
  Pix* pix = image.GetPix();
  if (!pix) return false;
  Pix* plain = WithoutColormap(pix);
  if (!plain) return false;
  const l_int32 depth = pixGetDepth(plain);
  Pix* flat = (depth == 8 || depth == 32)
                  ? pixBackgroundNormMorph(plain, nullptr, kReduction, kClosingSize, kPaperLevel)
                  : nullptr;
  pixDestroy(&plain);
  if (!flat) return false;
  pixCopyResolution(flat, pix);
  image.TakePix(flat);
  return true;
}

bool ClearInkAtEdges(CkrvImage& image) {
  Pix* pix = image.GetPix();
  if (!pix || pixGetDepth(pix) != 1) return false;
  Pix* cleared = pixRemoveBorderConnComps(pix, kEdgeConnectivity);
  if (!cleared) return false;
  pixCopyResolution(cleared, pix);
  image.TakePix(cleared);
  return true;
}

bool GrowInkIntoFaintStrokes(CkrvImage& ink, const CkrvImage& faintInk) {
  Pix* seed = ink.GetPix();
  Pix* mask = faintInk.GetPix();
  if (!seed || !mask || pixGetDepth(seed) != 1 || pixGetDepth(mask) != 1 || !pixSizesEqual(seed, mask)) return false;
  // The dark pixels are ink whatever the mask says.
  Pix* reach = pixOr(nullptr, mask, seed);
  Pix* grown = reach ? pixSeedfillBinary(nullptr, seed, reach, kEdgeConnectivity) : nullptr;
  pixDestroy(&reach);
  if (!grown) return false;
  pixCopyResolution(grown, seed);
  ink.TakePix(grown);
  return true;
}

int CountLetterSizedMarks(const CkrvImage& image) {
  Pix* pix = image.GetPix();
  if (!pix || pixGetDepth(pix) != 1) return 0;
  Boxa* boxes = pixConnComp(pix, nullptr, kEdgeConnectivity);
  if (!boxes) return 0;
  // The card may still lie either way: its short side sets the scale.
  const l_int32 side = std::min(pixGetWidth(pix), pixGetHeight(pix));
  const l_int32 shortest = std::max<l_int32>(2, side / kShortestLetterShare);
  const l_int32 tallest = side / kTallestLetterShare;
  int letters = 0;
  // The lines may run either way: a mark counts by its longer extent.
  for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
    l_int32 x, y, w, h;
    if (boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h) != 0) continue;
    const l_int32 extent = std::max(w, h);
    if (extent >= shortest && extent <= tallest) ++letters;
  }
  boxaDestroy(&boxes);
  return letters;
}

namespace {

// A page with enough whole letters may still have broken half its letters
// (a thin face at a level tuned for bold print): while a step up makes a
// quarter more of them whole, the level goes up.
template <typename LettersAt>
int ClimbWhileLettersGrow(int level, int letters, int highest, LettersAt lettersAt) {
  constexpr int kGrowthQuarters = 5;  // 5/4 of the letters one step down
  while (level + kLevelStep <= highest) {
    const int higher = lettersAt(level + kLevelStep);
    if (4 * higher < kGrowthQuarters * letters) break;
    level += kLevelStep;
    letters = higher;
  }
  return level;
}

}  // namespace

int LevelKeepingLettersWhole(const CkrvImage& image, int level, int highest) {
  auto lettersAt = [&](int candidate) {
    CkrvImage twoLevel;
    twoLevel.Copy(image);
    return twoLevel.ConvertToBW(static_cast<uint8_t>(candidate)) ? CountLetterSizedMarks(twoLevel) : 0;
  };
  if (!image.GetPix() || level < 0 || highest > 255 || highest <= level) return level;
  const int atLevel = lettersAt(level);
  if (atLevel >= kEnoughLetters) return ClimbWhileLettersGrow(level, atLevel, highest, lettersAt);
  // A side of short values shows fewer letters, all whole: a step up adds
  // none, and higher levels only make letters of the background pattern.
  if (atLevel >= kFewestWholeLetters && ClimbWhileLettersGrow(level, atLevel, level + kLevelStep, lettersAt) == level)
    return level;
  int best = level;
  int bestLetters = atLevel;
  for (int candidate = level + kLevelStep; candidate <= highest; candidate += kLevelStep) {
    const int letters = lettersAt(candidate);
    if (letters >= kEnoughLetters) return candidate;
    if (letters > bestLetters) {
      best = candidate;
      bestLetters = letters;
    }
  }
  return 2 * bestLetters >= 3 * atLevel ? best : level;
}

bool WhitenColourFringes(CkrvImage& image, const CkrvImage& beforeRemoval, int chroma) {
  Pix* pix = image.GetPix();
  Pix* before = beforeRemoval.GetPix();
  if (!AreColourTwins(pix, before) || chroma < 1) return false;
  const l_int32 width = pixGetWidth(pix), height = pixGetHeight(pix);
  Pix* removed = pixCreate(width, height, 1);
  if (!removed) return false;
  const l_int32 wpl = pixGetWpl(pix), beforeWpl = pixGetWpl(before), maskWpl = pixGetWpl(removed);
  l_uint32* data = pixGetData(pix);
  const l_uint32* beforeData = pixGetData(before);
  l_uint32* maskData = pixGetData(removed);
  for (l_int32 y = 0; y < height; ++y)
    for (l_int32 x = 0; x < width; ++x)
      if (IsWhite(data[y * wpl + x]) && !IsWhite(beforeData[y * beforeWpl + x]))
        SET_DATA_BIT(maskData + y * maskWpl, x);
  Pix* near = pixDilateBrick(nullptr, removed, 2 * kFringeReach + 1, 2 * kFringeReach + 1);
  pixDestroy(&removed);
  if (!near) return false;
  const l_uint32* nearData = pixGetData(near);
  bool changed = false;
  for (l_int32 y = 0; y < height; ++y)
    for (l_int32 x = 0; x < width; ++x) {
      l_uint32& word = data[y * wpl + x];
      if (!GET_DATA_BIT(nearData + y * maskWpl, x) || IsWhite(word) || !IsColourFringe(word, chroma)) continue;
      word |= 0xFFFFFF00u;  // white, the fourth byte kept
      changed = true;
    }
  pixDestroy(&near);
  return changed;
}

bool RestoreDarkInk(CkrvImage& image, const CkrvImage& beforeColourSteps, int level) {
  Pix* pix = image.GetPix();
  Pix* before = beforeColourSteps.GetPix();
  if (!AreColourTwins(pix, before) || level < 1) return false;
  const l_int32 width = pixGetWidth(pix), height = pixGetHeight(pix);
  const l_int32 wpl = pixGetWpl(pix), beforeWpl = pixGetWpl(before);
  l_uint32* data = pixGetData(pix);
  const l_uint32* beforeData = pixGetData(before);
  bool changed = false;
  for (l_int32 y = 0; y < height; ++y)
    for (l_int32 x = 0; x < width; ++x) {
      const l_uint32 old = beforeData[y * beforeWpl + x];
      l_int32 r, g, b;
      extractRGBValues(old, &r, &g, &b);
      if (std::max({r, g, b}) >= level || data[y * wpl + x] == old) continue;
      data[y * wpl + x] = old;
      changed = true;
    }
  return changed;
}
