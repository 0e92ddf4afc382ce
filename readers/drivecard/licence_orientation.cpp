#include "readers/drivecard/licence_orientation.h"

namespace {

constexpr int32_t kFieldsLeft = 380;  // right of the photo and class box
constexpr int32_t kFieldsTop = 100;   // below the heading
constexpr int32_t kRightMargin = 100;
constexpr int32_t kBottomMargin = 50;
// A value that runs across the right cut is kept to its end: the cut moves
// right to the first run of this many blank columns, but never nearer the
// card's edge than kEdgeKept, where the scan's dark background may lie.
constexpr int32_t kWordGapColumns = 12;
constexpr int32_t kEdgeKept = 8;

bool ColumnHoldsInk(const CImageSpecialCalc& working, int32_t x, int32_t top, int32_t bottom) {
  for (int32_t y = top; y < bottom; ++y) {
    if (working.GetPixelIndex(x, y) == 1) return true;
  }
  return false;
}

// Print stands within a word gap on both sides of the cut at `right`: the
// cut falls inside a word, or between two of its letters.
bool InkCrosses(const CImageSpecialCalc& working, int32_t right, int32_t top, int32_t bottom) {
  bool before = false, after = false;
  for (int32_t d = 0; d < kWordGapColumns; ++d) {
    before = before || ColumnHoldsInk(working, right - 1 - d, top, bottom);
    after = after || ColumnHoldsInk(working, right + d, top, bottom);
  }
  return before && after;
}

int32_t RightPastCrossingInk(const CImageSpecialCalc& working, int32_t right, int32_t top, int32_t bottom) {
  const int32_t limit = static_cast<int32_t>(working.GetWidth()) - kEdgeKept;
  if (right + kWordGapColumns >= limit || !InkCrosses(working, right, top, bottom)) return right;
  int32_t blank = 0;
  int32_t x = right;
  for (; x < limit && blank < kWordGapColumns; ++x) blank = ColumnHoldsInk(working, x, top, bottom) ? 0 : blank + 1;
  return x - blank;
}

}  // namespace

void LayLandscape(CImageSpecialCalc& working) {
  if (working.GetWidth() < working.GetHeight()) working.Rotate(90);
}

std::optional<int64_t> MeanInkColumn(const CImageSpecialCalc& working) {
  const int32_t width = static_cast<int32_t>(working.GetWidth());
  const int32_t height = static_cast<int32_t>(working.GetHeight());
  int64_t count = 0, sum = 0;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (working.GetPixelIndex(x, y) == 1) {
        ++count;
        sum += x;
      }
    }
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

bool FrontNeedsHalfTurn(const CImageSpecialCalc& working) {
  const std::optional<int64_t> mean = MeanInkColumn(working);
  return mean && *mean > static_cast<int64_t>(working.GetWidth() / 2);
}

void CropFrontToFields(CImageSpecialCalc& working) {
  const int32_t width = static_cast<int32_t>(working.GetWidth());
  const int32_t height = static_cast<int32_t>(working.GetHeight());
  KrvRect fields{kFieldsLeft, kFieldsTop, width - kRightMargin, height - kBottomMargin};
  if (fields.right <= fields.left || fields.bottom <= fields.top) return;
  fields.right = RightPastCrossingInk(working, fields.right, fields.top, fields.bottom);
  CImageSpecialCalc noImage;  // an empty destination makes the crop act in place
  working.Crop(fields, &noImage);
}
