#include "readers/drivecard/licence_orientation.h"

namespace {

constexpr int32_t kFieldsLeft = 380;  // right of the photo and class box
constexpr int32_t kFieldsTop = 100;   // below the heading
constexpr int32_t kRightMargin = 100;
constexpr int32_t kBottomMargin = 50;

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
  const KrvRect fields{kFieldsLeft, kFieldsTop, width - kRightMargin, height - kBottomMargin};
  if (fields.right <= fields.left || fields.bottom <= fields.top) return;
  CImageSpecialCalc noImage;  // an empty destination makes the crop act in place
  working.Crop(fields, &noImage);
}
