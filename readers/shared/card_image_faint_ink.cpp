#include "readers/shared/card_image_faint_ink.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>

#include "outside/krv_image.h"

namespace {

// The paper level is estimated as background flattening does: on a copy
// reduced 4 times, closed over 15 of its pixels (60 of the card's), wider
// than any letter's strokes and the gaps between them, so that no print
// of a value darkens it; then smoothed over 2 of its pixels each way.
constexpr l_int32 kReduction = 4;
constexpr l_int32 kClosingSize = 15;
constexpr l_int32 kSmoothing = 2;
// Paper darker than this share of the typical paper is no stain but print
// (a photo, a large letter) and is left as it is.
constexpr double kDarkestStainShare = 0.7;
// The typical paper at a place is a plane fitted to the paper map: light
// falling off across the card is a slope, a glare band a ridge above it, a
// stain a hollow below it.
constexpr double kPlaneReach = 6;  // levels from the first plane still refitted
// Paper this close to the typical level is typical: scanner noise and the
// smoothing at the image's edges move it that much.
constexpr l_int32 kPaperTolerance = 3;
// Glare leaves paper at most two thirds of its darkness; paper a little
// lighter than the plane is the card's own unevenness, left as it is.
constexpr double kGlareLeavesAtMost = 1.5;
constexpr l_int32 kRemovedPrint = 255;  // what colour removal leaves
constexpr l_int32 kEdgeConnectivity = 8;
constexpr l_int32 kTallestLetterShare = 8;  // as CountLetterSizedMarks
constexpr l_int32 kHistogramSampling = 2;
constexpr l_float32 kInkCoreRank = 0.1;  // the darkest tenth of the ink
constexpr l_int32 kStrokeCoreBrick = 3;
constexpr l_int32 kFewestCorePixelsShare = 50;  // the strokes' cores: a fiftieth of the marks at least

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
  // Pure white is print that colour removal took, not paper: it goes
  // black here, so that the closing drops it like ink.
  Pix* withoutRemoved = pixCopy(nullptr, grey);
  if (!withoutRemoved) return nullptr;
  for (l_int32 y = 0; y < pixGetHeight(withoutRemoved); ++y) {
    l_uint32* line = pixGetData(withoutRemoved) + y * pixGetWpl(withoutRemoved);
    for (l_int32 x = 0; x < pixGetWidth(withoutRemoved); ++x)
      if (GET_DATA_BYTE(line, x) >= kRemovedPrint) SET_DATA_BYTE(line, x, 0);
  }
  Pix* map = nullptr;
  const l_int32 failed = pixGetBackgroundGrayMapMorph(withoutRemoved, nullptr, kReduction, kClosingSize, &map);
  pixDestroy(&withoutRemoved);
  if (failed != 0 || !map) return nullptr;
  Pix* smooth = pixBlockconv(map, kSmoothing, kSmoothing);
  pixDestroy(&map);
  return smooth;
}

// The plane a + b x + c y fitted by least squares to the map levels that
// `counts` accepts; false when they do not fix a plane.
template <typename Counts>
bool FitPlane(Pix* map, Counts counts, double plane[3]) {
  double sums[3][3] = {}, rhs[3] = {};  // normal equations over (1, x, y)
  for (l_int32 y = 0; y < pixGetHeight(map); ++y) {
    const l_uint32* line = pixGetData(map) + y * pixGetWpl(map);
    for (l_int32 x = 0; x < pixGetWidth(map); ++x) {
      const l_int32 level = GET_DATA_BYTE(line, x);
      if (!counts(x, y, level)) continue;
      const double terms[3] = {1.0, static_cast<double>(x), static_cast<double>(y)};
      for (int r = 0; r < 3; ++r) {
        rhs[r] += terms[r] * level;
        for (int c = 0; c < 3; ++c) sums[r][c] += terms[r] * terms[c];
      }
    }
  }
  auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double whole = det(sums);
  if (std::abs(whole) < 1e-6) return false;
  for (int k = 0; k < 3; ++k) {  // Cramer's rule
    double replaced[3][3];
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) replaced[r][c] = c == k ? rhs[r] : sums[r][c];
    plane[k] = det(replaced) / whole;
  }
  return true;
}

// The typical paper as a map: a plane fitted to the paper (levels from 70
// percent of the median up), then fitted again to the paper lying within
// a few levels of the first plane, so that glare bands and stains do not
// tilt it. Null when the map shows no paper.
Pix* TypicalPaper(Pix* map, l_int32 median) {
  double first[3], plane[3];
  auto isPaper = [&](l_int32, l_int32, l_int32 level) { return level >= median * kDarkestStainShare; };
  auto nearFirst = [&](l_int32 x, l_int32 y, l_int32 level) {
    return isPaper(x, y, level) && std::abs(level - (first[0] + first[1] * x + first[2] * y)) <= kPlaneReach;
  };
  if (!FitPlane(map, isPaper, first)) return nullptr;
  if (!FitPlane(map, nearFirst, plane)) std::copy(first, first + 3, plane);
  Pix* typical = pixCreate(pixGetWidth(map), pixGetHeight(map), 8);
  if (!typical) return nullptr;
  for (l_int32 y = 0; y < pixGetHeight(map); ++y) {
    l_uint32* line = pixGetData(typical) + y * pixGetWpl(typical);
    for (l_int32 x = 0; x < pixGetWidth(map); ++x)
      SET_DATA_BYTE(line, x, std::clamp<l_int32>(std::lround(plane[0] + plane[1] * x + plane[2] * y), 0, 255));
  }
  return typical;
}

l_int32 RankLevel(Pix* grey, Pix* mask, l_float32 rank) {
  l_float32 value = 0;
  if (pixGetRankValueMasked(grey, mask, 0, 0, kHistogramSampling, rank, &value, nullptr) != 0) return -1;
  return static_cast<l_int32>(std::lround(value));
}

l_int32 MedianLevel(Pix* grey, Pix* mask) { return RankLevel(grey, mask, 0.5); }

// The level of `level` on paper at `paper` once that paper is evened out to
// `typical`: under glare (lighter paper) darkness is multiplied, on a stain
// (darker paper) the level, each by at most `highest`.
l_int32 EvenedLevel(l_int32 level, l_int32 paper, l_int32 typical, double highest) {
  if (paper > typical + kPaperTolerance && (255 - paper) * kGlareLeavesAtMost <= 255 - typical) {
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
  const l_int32 median = map ? MedianLevel(map, nullptr) : -1;
  Pix* typical = median > 0 ? TypicalPaper(map, median) : nullptr;
  if (!typical) {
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
    const l_int32 mapY = std::min(y / kReduction, mapHeight - 1);
    const l_uint32* mapLine = pixGetData(map) + mapY * pixGetWpl(map);
    const l_uint32* typicalLine = pixGetData(typical) + mapY * pixGetWpl(typical);
    for (l_int32 x = 0; x < width; ++x) {
      const l_int32 mapX = std::min(x / kReduction, mapWidth - 1);
      const l_int32 level = GET_DATA_BYTE(line, x);
      const l_int32 evened =
          EvenedLevel(level, GET_DATA_BYTE(mapLine, mapX), GET_DATA_BYTE(typicalLine, mapX), highest);
      if (evened == level) continue;
      SET_DATA_BYTE(line, x, evened);
      changed = true;
    }
  }
  pixDestroy(&map);
  pixDestroy(&typical);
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
    // The core is measured inside strokes: a value's strokes outlast a
    // brick erosion where guilloche and stamp lines of a pixel or two do
    // not, and a card dense with such lines would pass for one of faded
    // values. Thin faces that leave too little keep the whole marks.
    Pix* strokes = pixErodeBrick(nullptr, letters, kStrokeCoreBrick, kStrokeCoreBrick);
    l_int32 strokeCount = 0;
    if (strokes) pixCountPixels(strokes, &strokeCount, nullptr);
    measured.core = RankLevel(pix, strokeCount * kFewestCorePixelsShare >= count ? strokes : letters, kInkCoreRank);
    pixDestroy(&strokes);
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

bool IsValueInkFaded(const CkrvImage& image, int level) {
  const MeasuredInk measured = MeasureValueInk(image);
  return measured.found && measured.core >= level;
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
