// CkrvImage: life cycle, pixel access and geometry. Loading and saving live
// in krv_image_io.cpp, tone operations in krv_image_tone.cpp.
#include "outside/krv_image.h"

#include <algorithm>
#include <cmath>

#include "outside/krv_image_internal.h"
#include "outside/pix_pixels.h"

namespace {

// Leptonica counts rows from the top, the callers from the bottom.
bool ToLeptonica(const Pix* pix, int32_t x, int32_t y, int* row) {
  Pix* p = const_cast<Pix*>(pix);
  const int32_t width = pixGetWidth(p), height = pixGetHeight(p);
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  *row = height - 1 - y;
  return true;
}

Pix* TurnByQuarters(Pix* pix, int quarters) {
  switch (quarters) {
    case 0: return pixCopy(nullptr, pix);
    case 1: return pixRotate90(pix, 1);
    case 2: return pixRotate180(nullptr, pix);
    default: return pixRotate90(pix, -1);
  }
}

}  // namespace

CkrvImage::CkrvImage() = default;

CkrvImage::~CkrvImage() { pixDestroy(&pix_); }

void CkrvImage::TakePix(Pix* pix) {
  if (pix == pix_) return;
  pixDestroy(&pix_);
  pix_ = krv::NormaliseDepth(pix);
}

bool CkrvImage::IsValid() const { return pix_ != nullptr; }

uint32_t CkrvImage::GetWidth() const { return pix_ ? static_cast<uint32_t>(pixGetWidth(pix_)) : 0; }

uint32_t CkrvImage::GetHeight() const { return pix_ ? static_cast<uint32_t>(pixGetHeight(pix_)) : 0; }

RGBQUAD CkrvImage::GetPixelColor(int32_t x, int32_t y) const {
  int row;
  if (!pix_ || !ToLeptonica(pix_, x, y, &row)) return RGBQUAD{0, 0, 0, 0};
  const krv::Rgb c = krv::ColourOfRaw(pix_, krv::RawPixel(pix_, x, row));
  return RGBQUAD{c.blue, c.green, c.red, 0};
}

uint8_t CkrvImage::GetPixelGray(int32_t x, int32_t y) const {
  const RGBQUAD c = GetPixelColor(x, y);
  return krv::WeightedGrey(c.rgbRed, c.rgbGreen, c.rgbBlue);
}

uint8_t CkrvImage::GetPixelIndex(int32_t x, int32_t y) const {
  int row;
  if (!pix_ || pixGetDepth(pix_) > 8 || !ToLeptonica(pix_, x, y, &row)) return 0;
  return static_cast<uint8_t>(krv::RawPixel(pix_, x, row));
}

void CkrvImage::SetPixelColor(int32_t x, int32_t y, RGBQUAD color) {
  int row;
  if (!pix_ || !ToLeptonica(pix_, x, y, &row)) return;
  pixSetPixel(pix_, x, row, krv::RawForColour(pix_, {color.rgbRed, color.rgbGreen, color.rgbBlue}));
}

void CkrvImage::SetPixelColor(int32_t x, int32_t y, COLORREF color) {
  SetPixelColor(x, y, RGBQUAD{uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 0});
}

bool CkrvImage::Crop(const KrvRect& rect, CkrvImage* dst) {
  if (!pix_) return false;
  // Clip in 64 bits: callers' rectangles may lie far off the image.
  const int64_t left = std::max<int64_t>(rect.left, 0);
  const int64_t right = std::min<int64_t>(rect.right, pixGetWidth(pix_));
  const int64_t top = std::max<int64_t>(std::min(rect.top, rect.bottom), 0);
  const int64_t bottom = std::min<int64_t>(std::max(rect.top, rect.bottom), pixGetHeight(pix_));
  if (right <= left || bottom <= top) return false;
  BOX* box = boxCreate(static_cast<l_int32>(left), static_cast<l_int32>(top), static_cast<l_int32>(right - left),
                       static_cast<l_int32>(bottom - top));
  Pix* band = box ? pixClipRectangle(pix_, box, nullptr) : nullptr;
  boxDestroy(&box);
  if (band) pixCopyResolution(band, pix_);
  return krv::Deliver(band, this, dst);
}

bool CkrvImage::RotateFast(float angle, CkrvImage* dst) {
  if (!pix_ || !std::isfinite(angle)) return false;
  const double turns = std::fmod(static_cast<double>(angle), 360.0);
  const double degrees = turns < 0 ? turns + 360.0 : turns;
  Pix* turned = nullptr;
  if (std::fmod(degrees, 90.0) == 0.0) {
    turned = TurnByQuarters(pix_, static_cast<int>(degrees / 90.0));
  } else {
    // Leptonica's positive angle is clockwise too. Area mapping smooths grey
    // and colour; for two-level images Leptonica picks shear or sampling
    // itself, and says so on standard error unless kept quiet.
    const float radians = static_cast<float>(degrees * M_PI / 180.0);
    krv::QuietLeptonica quiet;
    turned = pixRotate(pix_, radians, L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, pixGetWidth(pix_), pixGetHeight(pix_));
  }
  if (turned) pixCopyResolution(turned, pix_);
  return krv::Deliver(turned, this, dst);
}

bool CkrvImage::Resizes(uint32_t width, uint32_t height, int32_t /*mode*/, CkrvImage* dst) {
  if (!pix_ || width == 0 || height == 0 || uint64_t(width) * height > kMaxPixels) return false;
  Pix* scaled = pixScaleToSize(pix_, static_cast<l_int32>(width), static_cast<l_int32>(height));
  if (scaled) pixCopyResolution(scaled, pix_);
  return krv::Deliver(scaled, this, dst);
}

void CkrvImage::Copy(const CkrvImage& src) {
  if (&src == this) return;
  TakePix(src.pix_ ? pixCopy(nullptr, src.pix_) : nullptr);
}

int32_t CkrvImage::GetXDPI() const { return pix_ ? pixGetXRes(pix_) : 0; }

int32_t CkrvImage::GetYDPI() const { return pix_ ? pixGetYRes(pix_) : 0; }

void CkrvImage::SetXDPI(int32_t dpi) {
  if (pix_) pixSetXRes(pix_, dpi);
}

void CkrvImage::SetYDPI(int32_t dpi) {
  if (pix_) pixSetYRes(pix_, dpi);
}
