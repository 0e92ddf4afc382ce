#include "plumbline/tone_ops.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plumbline/pix_views.h"

namespace plumbline {

namespace {

bool IsRgb(Pix* pix) { return pixGetDepth(pix) == 32; }

l_uint32* RowPointer(Pix* pix, int row) { return pixGetData(pix) + static_cast<std::size_t>(row) * pixGetWpl(pix); }

// Calls rgbVisit(word&) for every pixel of a 32-bit image, or
// greyVisit(level) -> new level for every pixel of an 8-bit one.
template <typename RgbVisit, typename GreyVisit>
void ForEachPixel(Pix* pix, RgbVisit rgbVisit, GreyVisit greyVisit) {
  const int w = pixGetWidth(pix);
  const int h = pixGetHeight(pix);
  const bool rgb = IsRgb(pix);
  for (int row = 0; row < h; ++row) {
    l_uint32* line = RowPointer(pix, row);
    if (rgb) {
      for (int x = 0; x < w; ++x) rgbVisit(line[x]);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      const int level = GET_DATA_BYTE(line, x);
      const int changed = greyVisit(level);
      if (changed != level) SET_DATA_BYTE(line, x, changed);
    }
  }
}

double Clamp255(double value) { return std::clamp(value, 0.0, 255.0); }

// One channel's new value under a saturation change of e = percent / 100:
// X + o * room * e, with o -1 for the smallest channel, +1 for the largest
// and (2X - Y - Z) / |Y - Z| for one between (Y and Z the other two).
int SaturatedChannel(int x, int y, int z, int low, int high, double room, double e) {
  double o = 0.0;
  if (x == low) {
    o = -1.0;
  } else if (x == high) {
    o = 1.0;
  } else {
    o = static_cast<double>(2 * x - y - z) / std::abs(y - z);  // x lies strictly between, so y != z
  }
  return static_cast<int>(Clamp255(x + o * room * e) + 0.5);
}

// The saturated colour of a pixel, as RGB in the upper three bytes.
l_uint32 SaturatedColour(l_uint32 word, double e) {
  const int r = RedOf(word), g = GreenOf(word), b = BlueOf(word);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  const double room = e < 0 ? (high - low) / 2.0 : std::min({low, 255 - high, high - low});
  return PackKeepingFourth(SaturatedChannel(r, g, b, low, high, room, e), SaturatedChannel(g, r, b, low, high, room, e),
                           SaturatedChannel(b, g, r, low, high, room, e), 0);
}

// Remembers the results for recently seen colours: a card holds few
// colours, each spread a little by the scanner's noise.
class SaturationCache {
 public:
  explicit SaturationCache(double e) : e_(e), keys_(kSize, 0), values_(kSize, 0) {}
  l_uint32 Colour(l_uint32 word) {
    const l_uint32 key = (word >> 8) | 0x80000000u;  // RGB, marked as filled
    const std::size_t slot = ((word >> 8) * 2654435761u) >> (32 - kBits);
    if (keys_[slot] != key) {
      keys_[slot] = key;
      values_[slot] = SaturatedColour(word, e_);
    }
    return values_[slot];
  }

 private:
  static constexpr int kBits = 13;
  static constexpr std::size_t kSize = std::size_t{1} << kBits;
  double e_;
  std::vector<l_uint32> keys_;
  std::vector<l_uint32> values_;
};

using Lut = std::array<uint8_t, 256>;

Lut StretchTable(const LevelPoints& points) {
  Lut table{};
  // A channel whose low point lies above its high point holds little more
  // than two levels, both common (a two-level image): the stretch would
  // invert it, so it is left as it is.
  if (points.low > points.high) {
    for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c);
    return table;
  }
  for (int c = 0; c < 256; ++c) {
    const double span =
        points.high != points.low ? 255.0 * (c - points.low) / (points.high - points.low) : 255.0 * (c - points.low);
    table[c] = static_cast<uint8_t>(Clamp255(span));
  }
  return table;
}

double DistanceFromTarget(unsigned count, unsigned total) {
  constexpr double kTargetShare = 0.006;
  return std::fabs(static_cast<double>(count) / total - kTargetShare);
}

}  // namespace

void WhitenStrongColours(Pix* pix, int red, int green, int blue) {
  auto strong = [&](int r, int g, int b) { return r - g - b > red || g - r - b > green || b - g - r > blue; };
  ForEachPixel(
      pix,
      [&](l_uint32& word) {
        if (strong(RedOf(word), GreenOf(word), BlueOf(word))) word = PackKeepingFourth(255, 255, 255, word);
      },
      [&](int level) { return strong(level, level, level) ? 255 : level; });
}

void ChangeSaturation(Pix* pix, int percent) {
  if (!IsRgb(pix)) return;  // grey has no saturation to change
  SaturationCache cache(percent * 0.01);
  ForEachPixel(
      pix, [&](l_uint32& word) { word = cache.Colour(word) | (word & 0xff); }, [](int level) { return level; });
}

LevelPoints FindLevelPoints(const std::array<unsigned, 256>& histogram, unsigned total) {
  if (total == 0) return LevelPoints{0, 0};
  LevelPoints points;
  points.low = 0;
  unsigned below = histogram[0];  // values 0..i
  for (int i = 0; i <= 254; ++i) {
    const unsigned next = below + histogram[i + 1];
    if (DistanceFromTarget(next, total) > DistanceFromTarget(below, total)) {
      points.low = i + 1;
      break;
    }
    below = next;
  }
  points.high = 255;
  unsigned above = histogram[255];  // values k..255
  for (int k = 255; k >= 1; --k) {
    const unsigned next = above + histogram[k - 1];
    if (DistanceFromTarget(next, total) > DistanceFromTarget(above, total)) {
      points.high = k - 1;
      break;
    }
    above = next;
  }
  return points;
}

void StretchLevels(Pix* pix) {
  std::array<unsigned, 256> red{}, green{}, blue{};
  ForEachPixel(
      pix,
      [&](l_uint32& word) {
        ++red[RedOf(word)];
        ++green[GreenOf(word)];
        ++blue[BlueOf(word)];
      },
      [&](int level) {
        ++red[level];
        return level;
      });
  const unsigned total = static_cast<unsigned>(pixGetWidth(pix)) * pixGetHeight(pix);
  const Lut redTable = StretchTable(FindLevelPoints(red, total));
  if (!IsRgb(pix)) {
    ForEachPixel(
        pix, [](l_uint32&) {}, [&](int level) { return redTable[level]; });
    return;
  }
  const Lut greenTable = StretchTable(FindLevelPoints(green, total));
  const Lut blueTable = StretchTable(FindLevelPoints(blue, total));
  ForEachPixel(
      pix,
      [&](l_uint32& word) {
        word = PackKeepingFourth(redTable[RedOf(word)], greenTable[GreenOf(word)], blueTable[BlueOf(word)], word);
      },
      [](int level) { return level; });
}

namespace {

// The written value for every possible window sum: the sum divided by the
// divisor (truncating toward zero) and held to 0..255. With a middle weight
// m the sum m x centre - (sum of nine) lies between min(0, 255 m) - 2295 and
// max(0, 255 m); for the strengths callers use the table is small, and one
// look-up replaces a division per channel.
class SharpenTable {
 public:
  explicit SharpenTable(int a) : middle_(static_cast<int64_t>(a) + 9), divisor_(a > 0 ? a : 1) {
    constexpr int64_t kNineMax = 9 * 255;
    constexpr int64_t kLargestTable = int64_t{1} << 20;
    lowest_ = std::min<int64_t>(0, 255 * middle_) - kNineMax;
    const int64_t highest = std::max<int64_t>(0, 255 * middle_);
    if (highest - lowest_ + 1 > kLargestTable) return;
    table_.resize(static_cast<std::size_t>(highest - lowest_ + 1));
    for (std::size_t i = 0; i < table_.size(); ++i) table_[i] = Divide(lowest_ + static_cast<int64_t>(i));
    for (int c = 0; c < 256; ++c) centreIndex_[c] = static_cast<int32_t>(middle_ * c - lowest_);
  }
  // The value for a window of the given centre and sum of nine.
  uint8_t operator()(int centre, int nine) const {
    if (table_.empty()) return Divide(middle_ * centre - nine);
    return table_[static_cast<std::size_t>(centreIndex_[centre] - nine)];
  }

 private:
  uint8_t Divide(int64_t sum) const { return static_cast<uint8_t>(std::clamp<int64_t>(sum / divisor_, 0, 255)); }

  int64_t middle_;  // a + 8, plus the -1 the sum of nine takes off it
  int64_t divisor_;
  int64_t lowest_ = 0;
  std::vector<uint8_t> table_;
  std::array<int32_t, 256> centreIndex_{};  // table index of a centre's sum with nine zeros
};

// Three consecutive Leptonica rows of a working image, each channel unpacked
// into bytes, with the sums of each column over the three rows.
class WindowRows {
 public:
  WindowRows(int width, int channels)
      : width_(width),
        channels_(channels),
        rows_(3, std::vector<uint8_t>(static_cast<std::size_t>(width) * channels)),
        columnSums_(static_cast<std::size_t>(width) * channels) {}

  // Loads rows top, top-1 and top-2 of `pix`. Moving up by one row from
  // the last load unpacks only the new row.
  void Load(Pix* pix, int top) {
    for (int row = top; row >= top - 2; --row) {
      if (row < loadedTop_ - 2 || row > loadedTop_) Unpack(RowPointer(pix, row), Slot(row));
    }
    loadedTop_ = top;
    const uint8_t* r0 = Slot(top);
    const uint8_t* r1 = Slot(top - 1);
    const uint8_t* r2 = Slot(top - 2);
    for (std::size_t i = 0; i < columnSums_.size(); ++i) columnSums_[i] = r0[i] + r1[i] + r2[i];
  }
  // Channel c of the middle row, and the column sums of channel c.
  const uint8_t* Middle(int c) const {
    return rows_[(loadedTop_ - 1) % 3].data() + static_cast<std::size_t>(c) * width_;
  }
  const int* Sums(int c) const { return columnSums_.data() + static_cast<std::size_t>(c) * width_; }

 private:
  void Unpack(const l_uint32* line, uint8_t* out) const {
    if (channels_ == 1) {
      for (int x = 0; x < width_; ++x) out[x] = static_cast<uint8_t>(GET_DATA_BYTE(line, x));
      return;
    }
    for (int x = 0; x < width_; ++x) {
      out[x] = static_cast<uint8_t>(RedOf(line[x]));
      out[width_ + x] = static_cast<uint8_t>(GreenOf(line[x]));
      out[2 * width_ + x] = static_cast<uint8_t>(BlueOf(line[x]));
    }
  }

  // The ring slot of a Leptonica row.
  uint8_t* Slot(int row) { return rows_[row % 3].data(); }

  int width_;
  int channels_;
  int loadedTop_ = -100;  // nothing loaded yet
  std::vector<std::vector<uint8_t>> rows_;
  std::vector<int> columnSums_;
};

}  // namespace

void SharpenPixels(Pix* pix, int a) {
  const int w = pixGetWidth(pix);
  const int h = pixGetHeight(pix);
  if (w < 4 || h < 4) return;
  const bool rgb = IsRgb(pix);
  const int channels = rgb ? 3 : 1;
  const SharpenTable table(a);
  WindowRows window(w, channels);
  std::vector<uint8_t> results(static_cast<std::size_t>(w) * channels);
  // y counts from the bottom: window rows y..y+2 are Leptonica rows top,
  // top-1 and top-2 with top = h-1-y; the middle is one up and one right.
  // Row `top` is written only after all three rows were read, and later
  // windows lie higher up, so no window reads a pixel already written.
  for (int top = h - 1; top >= 3; --top) {
    window.Load(pix, top);
    for (int c = 0; c < channels; ++c) {
      const uint8_t* middle = window.Middle(c);
      const int* sums = window.Sums(c);
      uint8_t* out = &results[static_cast<std::size_t>(c) * w];
      int nine = sums[0] + sums[1] + sums[2];
      for (int x = 0; x < w - 3; ++x) {
        out[x] = table(middle[x + 1], nine);
        nine += sums[x + 3] - sums[x];
      }
    }
    l_uint32* line = RowPointer(pix, top);
    if (rgb) {
      for (int x = 0; x < w - 3; ++x)
        line[x] = PackKeepingFourth(results[x], results[w + x], results[2 * w + x], line[x]);
    } else {
      for (int x = 0; x < w - 3; ++x) SET_DATA_BYTE(line, x, results[x]);
    }
  }
}

}  // namespace plumbline
