#include "plumbline/image_special_calc.h"

#include <leptonica/allheaders.h>

#include <new>

#include "plumbline/main_colour.h"
#include "plumbline/pix_views.h"
#include "plumbline/tone_ops.h"

using plumbline::HoldsPixels;

namespace {

bool InPercentRange(int32_t value) { return value >= -100 && value <= 100; }

}  // namespace

CImageSpecialCalc::~CImageSpecialCalc() { delete image_; }

int CImageSpecialCalc::LoadImageW(const char16_t* path) {
  delete image_;
  image_ = nullptr;
  if (path == nullptr) return 0;
  auto* loaded = new (std::nothrow) CkrvImage();
  if (loaded == nullptr) return 0;
  if (!loaded->Load(path)) {
    delete loaded;
    return 0;
  }
  image_ = loaded;
  return 1;
}

int CImageSpecialCalc::SaveToFile(const char16_t* path, const char16_t* type) {
  if (path == nullptr || type == nullptr || !HoldsPixels(image_)) return 0;
  return image_->Save(path, type) ? 1 : 0;
}

uint32_t CImageSpecialCalc::GetWidth() const { return image_ != nullptr ? image_->GetWidth() : 0; }

uint32_t CImageSpecialCalc::GetHeight() const { return image_ != nullptr ? image_->GetHeight() : 0; }

uint8_t CImageSpecialCalc::GetPixelIndex(int32_t x, int32_t y) const {
  if (!HoldsPixels(image_) || x < 0 || y < 0 || static_cast<uint32_t>(x) >= image_->GetWidth() ||
      static_cast<uint32_t>(y) >= image_->GetHeight()) {
    return 0;
  }
  return image_->GetPixelIndex(x, y);
}

void CImageSpecialCalc::Copy(CImageSpecialCalc& other) {
  if (&other == this || !HoldsPixels(other.image_)) return;
  if (image_ == nullptr) image_ = new (std::nothrow) CkrvImage();
  if (image_ != nullptr) image_->Copy(*other.image_);
}

bool CImageSpecialCalc::Dilate(int32_t size) { return HoldsPixels(image_) && image_->Dilate(size); }

void CImageSpecialCalc::GetMainColor(int& out) {
  if (!HoldsPixels(image_)) return;
  plumbline::ColourRatios ratios;
  if (!plumbline::MeasureColourRatios(image_->GetPix(), ratios)) return;
  plumbline::WriteTrace(plumbline::FormatColourTrace(ratios));
  out = ratios.red > ratios.blue ? 1 : 2;
}

void CImageSpecialCalc::AdjustDPIForOCR(int dpi) {
  if (!HoldsPixels(image_)) return;
  constexpr int kLowest = 200, kHighest = 300;
  int chosen = 0;
  if (dpi >= 1 && dpi <= 1000) {
    chosen = dpi;
  } else if (image_->GetXDPI() < kLowest) {
    chosen = kLowest;
  } else if (image_->GetXDPI() > kHighest) {
    chosen = kHighest;
  } else {
    return;
  }
  image_->SetXDPI(chosen);
  image_->SetYDPI(chosen);
}

void CImageSpecialCalc::ColorChange(int red, int green, int blue) {
  if (!HoldsPixels(image_)) return;
  plumbline::EditInWorkingDepth(*image_, [&](Pix* pix) { plumbline::WhitenStrongColours(pix, red, green, blue); });
}

void CImageSpecialCalc::Lighten(int32_t value) {
  if (HoldsPixels(image_) && InPercentRange(value)) image_->Light(value, 0);
}

void CImageSpecialCalc::Contrast(int32_t value) {
  if (HoldsPixels(image_) && InPercentRange(value)) image_->Light(value, 25);
}

void CImageSpecialCalc::Saturation(int32_t value) {
  if (!HoldsPixels(image_) || !InPercentRange(value)) return;
  plumbline::EditInWorkingDepth(*image_, [&](Pix* pix) { plumbline::ChangeSaturation(pix, value); });
}

void CImageSpecialCalc::SplitRGB(int channel) {
  if (!HoldsPixels(image_) || channel < 1 || channel > 3) return;
  auto* parts = new (std::nothrow) CkrvImage[3];
  if (parts == nullptr) return;
  // A failed split keeps the image as it was.
  if (image_->SplitRGB(&parts[0], &parts[1], &parts[2]) && HoldsPixels(&parts[channel - 1])) {
    // The kept channel moves into the held object; the other two go.
    image_->TakePix(pixClone(parts[channel - 1].GetPix()));
  }
  delete[] parts;
}

void CImageSpecialCalc::Threshold(int level) {
  if (HoldsPixels(image_) && level >= 0 && level <= 255) image_->ConvertToBW(static_cast<uint8_t>(level));
}

void CImageSpecialCalc::AutoColorLevel() {
  if (!HoldsPixels(image_)) return;
  plumbline::EditInWorkingDepth(*image_, plumbline::StretchLevels);
}

void CImageSpecialCalc::AutoPixelSharp(int a) {
  if (!HoldsPixels(image_)) return;
  plumbline::EditInWorkingDepth(*image_, [&](Pix* pix) { plumbline::SharpenPixels(pix, a); });
}

void CImageSpecialCalc::Rotate(int degrees) {
  if (HoldsPixels(image_)) image_->RotateFast(static_cast<float>(degrees));
}

bool CImageSpecialCalc::Crop(const KrvRect& rect, CImageSpecialCalc* dst) {
  if (!HoldsPixels(image_)) return false;
  const int32_t xdpi = image_->GetXDPI();
  const int32_t ydpi = image_->GetYDPI();
  CkrvImage* target = (dst != nullptr && dst != this && HoldsPixels(dst->image_)) ? dst->image_ : image_;
  if (!image_->Crop(rect, target == image_ ? nullptr : target)) return false;
  target->SetXDPI(xdpi);
  target->SetYDPI(ydpi);
  return true;
}
