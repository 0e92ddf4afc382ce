#include "plumbline/dark_map.h"

#include <leptonica/allheaders.h>

#include "plumbline/pix_views.h"

namespace plumbline {

namespace {

// Fills one map row from a Leptonica row of a 32-bit image.
void MarkRgbRow(const l_uint32* line, int width, uint8_t* out) {
  for (int x = 0; x < width; ++x) {
    const uint32_t word = line[x];
    out[x] = WeightedGrey(RedOf(word), GreenOf(word), BlueOf(word)) < kDarkThreshold;
  }
}

// Fills one map row from a Leptonica row of an 8-bit grey image (grey
// weighting of equal channels gives the level back).
void MarkGreyRow(const l_uint32* line, int width, uint8_t* out) {
  for (int x = 0; x < width; ++x) out[x] = GET_DATA_BYTE(line, x) < kDarkThreshold;
}

}  // namespace

DarkMap::DarkMap(Pix* pix) {
  if (pix == nullptr) return;
  PixPtr view;
  const bool grey = pixGetDepth(pix) == 8 && pixGetColormap(pix) == nullptr;
  if (!grey) {
    view = RgbView(pix);
    if (!view) return;
    pix = view.get();
  }
  width_ = pixGetWidth(pix);
  height_ = pixGetHeight(pix);
  dark_.assign(static_cast<std::size_t>(width_) * height_, 0);
  const l_uint32* data = pixGetData(pix);
  const int wpl = pixGetWpl(pix);
  for (int y = 0; y < height_; ++y) {
    const l_uint32* line = data + static_cast<std::size_t>(height_ - 1 - y) * wpl;
    uint8_t* out = dark_.data() + static_cast<std::size_t>(y) * width_;
    if (grey) {
      MarkGreyRow(line, width_, out);
    } else {
      MarkRgbRow(line, width_, out);
    }
  }
}

int DarkMap::CountInColumn(int x, int y0, int y1) const {
  int count = 0;
  for (int y = y0; y <= y1; ++y) count += IsDark(x, y);
  return count;
}

int DarkMap::CountInRow(int y, int x0, int x1) const {
  int count = 0;
  for (int x = x0; x <= x1; ++x) count += IsDark(x, y);
  return count;
}

DarkProfile CountDarkPixels(const DarkMap& map) {
  DarkProfile profile;
  profile.rows.assign(map.height(), 0);
  profile.columns.assign(map.width(), 0);
  for (int y = 0; y < map.height(); ++y) {
    int rowCount = 0;
    for (int x = 0; x < map.width(); ++x) {
      const int dark = map.IsDark(x, y);
      rowCount += dark;
      profile.columns[x] += dark;
    }
    profile.rows[y] = rowCount;
  }
  return profile;
}

}  // namespace plumbline
