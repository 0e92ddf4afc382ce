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

// Calls visit(word&) for every 32-bit pixel, or visit(level, set) for every
// grey pixel, row by row.
template <typename RgbVisit, typename GreyVisit>
void ForEachPixel(Pix* pix, RgbVisit rgbVisit, GreyVisit greyVisit) {
  const int w = pixGetWidth(pix);
  const int h = pixGetHeight(pix);
  for (int row = 0; row < h; ++row) {
    l_uint32* line = RowPointer(pix, row);
    for (int x = 0; x < w; ++x) {
      if (IsRgb(pix)) {
        rgbVisit(line[x]);
      } else {
        const int level = GET_DATA_BYTE(line, x);
        const int changed = greyVisit(level);
        if (changed != level) SET_DATA_BYTE(line, x, changed);
      }
    }
  }
}

double Clamp255(double value) { return std::clamp(value, 0.0, 255.0); }

// One channel's new value under a saturation change of e = percent / 100.
int SaturatedChannel(int x, int y, int z, double room, double e) {
  double o = 0.0;
  if (x <= y && x <= z) {
    o = -1.0;
  } else if (x >= y && x >= z) {
    o = 1.0;
  } else {
    o = static_cast<double>(2 * x - y - z) / std::abs(y - z);  // x lies strictly between, so y != z
  }
  return static_cast<int>(Clamp255(x + o * room * e) + 0.5);
}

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
    const double span = points.high != points.low ? 255.0 * (c - points.low) / (points.high - points.low)
                                                  : 255.0 * (c - points.low);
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
  const double e = percent * 0.01;
  ForEachPixel(
      pix,
      [&](l_uint32& word) {
        const int r = RedOf(word), g = GreenOf(word), b = BlueOf(word);
        const int high = std::max({r, g, b});
        const int low = std::min({r, g, b});
        const double room = e < 0 ? (high - low) / 2.0 : std::min({low, 255 - high, high - low});
        word = PackKeepingFourth(SaturatedChannel(r, g, b, room, e), SaturatedChannel(g, r, b, room, e),
                                 SaturatedChannel(b, g, r, room, e), word);
      },
      [](int level) { return level; });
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
    ForEachPixel(pix, [](l_uint32&) {}, [&](int level) { return redTable[level]; });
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

// The channels of one pixel of a working image: three for RGB, one for grey.
int ChannelCount(Pix* pix) { return IsRgb(pix) ? 3 : 1; }

int ChannelAt(const l_uint32* line, int x, int channel, bool rgb) {
  if (!rgb) return GET_DATA_BYTE(line, x);
  const uint32_t word = line[x];
  return channel == 0 ? RedOf(word) : channel == 1 ? GreenOf(word) : BlueOf(word);
}

}  // namespace

void SharpenPixels(Pix* pix, int a) {
  const int w = pixGetWidth(pix);
  const int h = pixGetHeight(pix);
  if (w < 4 || h < 4) return;
  // Every window reads only pixels not yet written, so reading a copy of
  // the source gives the same result as working in place.
  PixPtr source(pixCopy(nullptr, pix));
  if (!source) return;
  const bool rgb = IsRgb(pix);
  const int channels = ChannelCount(pix);
  const int64_t middle = static_cast<int64_t>(a) + 9;  // a + 8, plus the -1 the sum takes off it
  const int64_t divisor = a > 0 ? a : 1;
  std::vector<int> columnSums(static_cast<std::size_t>(w) * channels);
  std::vector<int> results(channels);
  // y counts from the bottom: window rows y..y+2 are Leptonica rows
  // top, top-1, top-2 with top = h-1-y; its middle is one up and one right.
  for (int top = h - 1; top >= 3; --top) {
    const l_uint32* rows[3] = {RowPointer(source.get(), top), RowPointer(source.get(), top - 1),
                               RowPointer(source.get(), top - 2)};
    for (int x = 0; x < w - 1; ++x) {
      for (int c = 0; c < channels; ++c) {
        columnSums[x * channels + c] =
            ChannelAt(rows[0], x, c, rgb) + ChannelAt(rows[1], x, c, rgb) + ChannelAt(rows[2], x, c, rgb);
      }
    }
    l_uint32* out = RowPointer(pix, top);
    for (int x = 0; x < w - 3; ++x) {
      for (int c = 0; c < channels; ++c) {
        const int64_t nine =
            columnSums[x * channels + c] + columnSums[(x + 1) * channels + c] + columnSums[(x + 2) * channels + c];
        const int64_t sum = middle * ChannelAt(rows[1], x + 1, c, rgb) - nine;
        results[c] = static_cast<int>(std::clamp<int64_t>(sum / divisor, 0, 255));
      }
      if (rgb) {
        out[x] = PackKeepingFourth(results[0], results[1], results[2], out[x]);
      } else {
        SET_DATA_BYTE(out, x, results[0]);
      }
    }
  }
}

}  // namespace plumbline
