#include "readers/shared/card_image_faint_ink.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>

#include "outside/krv_image.h"

namespace {

// The paper level is estimated on a copy reduced 2 times, closed over 7 of
// its pixels (14 of the card's): wider than the strokes of a value's
// letters, narrower than the rim of a stain, so that the rim counts as
// paper; then smoothed over 2 of its pixels each way.
constexpr l_int32 kReduction = 2;
constexpr l_int32 kClosingSize = 7;
constexpr l_int32 kSmoothing = 2;
// Paper darker than this share of the typical paper is no stain but print
// (a photo, a large letter) and is left as it is.
constexpr double kDarkestStainShare = 0.7;
// Paper this close to the typical level is typical: scanner noise and the
// smoothing at the image's edges move it that much.
constexpr l_int32 kPaperTolerance = 3;
constexpr l_int32 kEdgeConnectivity = 8;
constexpr l_int32 kTallestLetterShare = 8;  // as CountLetterSizedMarks
constexpr l_int32 kHistogramSampling = 2;

// Grey (8 bits, no colormap) copy of pix: colour turned grey by luminance.
Pix* GreyCopy(Pix* pix) {
  if (!pix) return nullptr;
  if (pixGetDepth(pix) == 8 && !pixGetColormap(pix)) return pixCopy(nullptr, pix);
  if (pixGetDepth(pix) == 32) return pixConvertRGBToLuminance(pix);
  if (pixGetColormap(pix)) return pixRemoveColormap(pix, REMOVE_CMAP_TO_GRAYSCALE);
  return nullptr;
}

// The paper level around each pixel, at the reduced scale (one value per
// kReduction x kReduction block).
Pix* PaperMap(Pix* grey) {
  Pix* map = nullptr;
  if (pixGetBackgroundGrayMapMorph(grey, nullptr, kReduction, kClosingSize, &map) != 0 || !map) return nullptr;
  Pix* smooth = pixBlockconv(map, kSmoothing, kSmoothing);
  pixDestroy(&map);
  return smooth;
}

l_int32 MedianLevel(Pix* grey, Pix* mask) {
  l_float32 value = 0;
  if (pixGetRankValueMasked(grey, mask, 0, 0, kHistogramSampling, 0.5, &value, nullptr) != 0) return -1;
  return static_cast<l_int32>(std::lround(value));
}

// The level of `level` on paper at `paper` once that paper is evened out to
// `typical`: under glare (lighter paper) darkness is multiplied, on a stain
// (darker paper) the level, each by at most `highest`.
l_int32 EvenedLevel(l_int32 level, l_int32 paper, l_int32 typical, double highest) {
  if (paper > typical + kPaperTolerance) {
    const double gain = std::min(highest, (255.0 - typical) / std::max<l_int32>(255 - paper, 1));
    return 255 - std::min<l_int32>(255, static_cast<l_int32>(std::lround((255 - level) * gain)));
  }
  if (paper < typical - kPaperTolerance && paper >= typical * kDarkestStainShare) {
    const double gain = std::min(highest, static_cast<double>(typical) / std::max<l_int32>(paper, 1));
    return std::min<l_int32>(255, static_cast<l_int32>(std::lround(level * gain)));
  }
  return level;
}

// The level that best splits the histogram into dark and light (Otsu).
l_int32 SplitLevel(Pix* grey) {
  Numa* histogram = pixGetGrayHistogram(grey, kHistogramSampling);
  if (!histogram) return -1;
  l_int32 split = -1;
  if (numaSplitDistribution(histogram, 0.0, &split, nullptr, nullptr, nullptr, nullptr, nullptr) != 0) split = -1;
  numaDestroy(&histogram);
  return split;
}

// The letter-sized marks of a two-level image, as CountLetterSizedMarks
// counts them: a longer extent from a thirtieth to an eighth of the short
// side.
Pix* LetterSizedMarks(Pix* twoLevel) {
  const l_int32 side = std::min(pixGetWidth(twoLevel), pixGetHeight(twoLevel));
  const l_int32 shortest = std::max<l_int32>(2, side / 30);
  const l_int32 tallest = side / kTallestLetterShare;
  Pix* notTooSmall =
      pixSelectBySize(twoLevel, shortest, shortest, kEdgeConnectivity, L_SELECT_IF_EITHER, L_SELECT_IF_GTE, nullptr);
  Pix* letters = notTooSmall ? pixSelectBySize(notTooSmall, tallest, tallest, kEdgeConnectivity, L_SELECT_IF_BOTH,
                                               L_SELECT_IF_LTE, nullptr)
                             : nullptr;
  pixDestroy(&notTooSmall);
  return letters;
}

}  // namespace

bool EvenOutGlareAndStains(CkrvImage& image, int highestGainPercent) {
  if (highestGainPercent <= 100) return false;
  Pix* grey = GreyCopy(image.GetPix());
  Pix* map = grey ? PaperMap(grey) : nullptr;
  const l_int32 typicalPaper = map ? MedianLevel(map, nullptr) : -1;
  if (!map || typicalPaper < 0) {
    pixDestroy(&grey);
    pixDestroy(&map);
    return false;
  }
  const double highest = highestGainPercent / 100.0;
  const l_int32 width = pixGetWidth(grey), height = pixGetHeight(grey);
  const l_int32 mapWidth = pixGetWidth(map), mapHeight = pixGetHeight(map);
  bool changed = false;
  for (l_int32 y = 0; y < height; ++y) {
    l_uint32* line = pixGetData(grey) + y * pixGetWpl(grey);
    const l_uint32* mapLine = pixGetData(map) + std::min(y / kReduction, mapHeight - 1) * pixGetWpl(map);
    for (l_int32 x = 0; x < width; ++x) {
      const l_int32 paper = GET_DATA_BYTE(mapLine, std::min(x / kReduction, mapWidth - 1));
      const l_int32 level = GET_DATA_BYTE(line, x);
      const l_int32 evened = EvenedLevel(level, paper, typicalPaper, highest);
      if (evened == level) continue;
      SET_DATA_BYTE(line, x, evened);
      changed = true;
    }
  }
  pixDestroy(&map);
  if (!changed) {
    pixDestroy(&grey);
    return false;
  }
  pixCopyResolution(grey, image.GetPix());
  image.TakePix(grey);
  return true;
}

MeasuredInk MeasureValueInk(const CkrvImage& image) {
  MeasuredInk measured;
  Pix* pix = image.GetPix();
  if (!pix || pixGetDepth(pix) != 8 || pixGetColormap(pix)) return measured;
  const l_int32 split = SplitLevel(pix);
  Pix* firstCut = split > 0 ? pixThresholdToBinary(pix, split) : nullptr;
  Pix* letters = firstCut ? LetterSizedMarks(firstCut) : nullptr;
  pixDestroy(&firstCut);
  l_int32 count = 0;
  if (letters) pixCountPixels(letters, &count, nullptr);
  if (count > 0) {
    measured.ink = MedianLevel(pix, letters);
    measured.paper = MedianLevel(pix, nullptr);
    measured.found = measured.ink >= 0 && measured.paper > measured.ink;
  }
  pixDestroy(&letters);
  return measured;
}

int LevelFromMeasuredInk(const CkrvImage& image, int sharePercent, int fallback) {
  if (sharePercent < 1 || sharePercent > 99) return fallback;
  const MeasuredInk measured = MeasureValueInk(image);
  if (!measured.found) return fallback;
  return measured.ink + (measured.paper - measured.ink) * sharePercent / 100;
}

bool ClearLongStraightLines(CkrvImage& image) {
  Pix* pix = image.GetPix();
  if (!pix || pixGetDepth(pix) != 1) return false;
  const l_int32 longest = std::min(pixGetWidth(pix), pixGetHeight(pix)) / kTallestLetterShare + 1;
  Pix* upright = pixOpenBrick(nullptr, pix, 1, longest);
  Pix* level = pixOpenBrick(nullptr, pix, longest, 1);
  Pix* lines = (upright && level) ? pixOr(nullptr, upright, level) : nullptr;
  pixDestroy(&upright);
  pixDestroy(&level);
  l_int32 count = 0;
  if (lines) pixCountPixels(lines, &count, nullptr);
  if (count == 0) {
    pixDestroy(&lines);
    return false;
  }
  Pix* cleared = pixSubtract(nullptr, pix, lines);
  pixDestroy(&lines);
  if (!cleared) return false;
  pixCopyResolution(cleared, pix);
  image.TakePix(cleared);
  return true;
}
