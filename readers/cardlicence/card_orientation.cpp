#include "readers/cardlicence/card_orientation.h"

#include <cstdint>

#include "readers/cardlicence/table_gaps.h"

namespace {

// The share of a front's width, in percent, that the photo takes.
constexpr int32_t kPhotoShare = 30;

// The blank between the back's columns as the engine gets it: about two
// letters, wide enough to keep the values apart.
constexpr int kWidestTableGap = 40;

int64_t InkBetween(const CImageSpecialCalc& image, int32_t left, int32_t right) {
  int64_t ink = 0;
  for (int32_t y = 0; y < static_cast<int32_t>(image.GetHeight()); ++y)
    for (int32_t x = left; x < right; ++x) ink += image.GetPixelIndex(x, y) == 1 ? 1 : 0;
  return ink;
}

}  // namespace

bool PhotoOnTheRight(const CImageSpecialCalc& working) {
  const int32_t width = static_cast<int32_t>(working.GetWidth());
  const int32_t third = width * kPhotoShare / 100;
  return 2 * InkBetween(working, 0, third) < InkBetween(working, width - third, width);
}

bool LayWorkingImage(const std::u16string& tiff, bool front, std::optional<bool>& halfTurn) {
  CImageSpecialCalc working;
  if (!working.LoadImageW(tiff.c_str())) return false;
  if (working.GetWidth() < working.GetHeight()) working.Rotate(90);
  if (!halfTurn) halfTurn = front && PhotoOnTheRight(working);
  if (*halfTurn) working.Rotate(180);
  const int32_t width = static_cast<int32_t>(working.GetWidth());
  const int32_t height = static_cast<int32_t>(working.GetHeight());
  if (front && width > 10) {
    CImageSpecialCalc noImage;  // an empty destination makes the crop act in place
    working.Crop(KrvRect{width * kPhotoShare / 100, 0, width - 1, height - 1}, &noImage);
  }
  working.SaveToFile(tiff.c_str(), u"tif");
  return front || CloseColumnGaps(tiff, kWidestTableGap);
}
