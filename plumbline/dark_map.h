#pragma once
// The dark test behind edge, skew and region finding: a pixel is dark when
// its grey level is below 128. DarkMap takes the test once for every pixel
// so that profiles and window searches read one byte per pixel. Rows count
// from the BOTTOM here: y = 0 is the lowest row of the picture.
#include <cstdint>
#include <vector>

struct Pix;

namespace plumbline {

// Grey levels below this are dark.
constexpr int kDarkThreshold = 128;

class DarkMap {
 public:
  // The dark test of every pixel of `pix`; an empty map for null.
  explicit DarkMap(Pix* pix);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Whether the pixel at column x, row y (from the bottom) is dark; the
  // caller keeps both inside the map.
  bool IsDark(int x, int y) const { return dark_[static_cast<std::size_t>(y) * width_ + x] != 0; }
  // Dark pixels of column x in rows y0..y1, and of row y in columns x0..x1
  // (inclusive ranges inside the map).
  int CountInColumn(int x, int y0, int y1) const;
  int CountInRow(int y, int x0, int x1) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> dark_;  // row-major, lowest row first
};

// Dark-pixel counts of every row (index 0 the lowest) and every column
// (index 0 the leftmost) of the whole image.
struct DarkProfile {
  std::vector<int32_t> rows;
  std::vector<int32_t> columns;
};

// Counts the dark pixels of each row and column of the map.
DarkProfile CountDarkPixels(const DarkMap& map);

}  // namespace plumbline
