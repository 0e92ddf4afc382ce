#include "plumbline/image_skew.h"

#include "plumbline/image_holder.h"
#include "plumbline/pix_views.h"
#include "plumbline/skew_calc.h"

CImageSkew::CImageSkew(CkrvImage* image) {
  if (image != nullptr && image->IsValid()) image_ = image;
}

CImageSkew::~CImageSkew() { plumbline::ReleaseIfOwned(image_, owned_); }

int CImageSkew::LoadImageW(const char16_t* path) { return plumbline::LoadOwnedImage(image_, owned_, path); }

int CImageSkew::SaveImageToFile(const char16_t* path) {
  if (path == nullptr || !plumbline::HoldsPixels(image_)) return 0;
  return image_->Save(path) ? 1 : 0;
}

int CImageSkew::AutoCutEdge() { return AutoCutEdge(nullptr); }

int CImageSkew::AutoCutEdge(KrvRect* cut) {
  if (!plumbline::HoldsPixels(image_)) return 0;
  return plumbline::CSkewCalc(*image_).CutEdges(cut);
}

int CImageSkew::AutoSkew(int mode, int trim) {
  if (!plumbline::HoldsPixels(image_)) return 0;
  return plumbline::CSkewCalc(*image_).AutoSkew(mode, trim);
}

int CImageSkew::AutoSkewAfterCut(int mode, int trim, const KrvRect* cut) {
  if (mode == 2 || !plumbline::HoldsPixels(image_)) return 0;
  return plumbline::CSkewCalc(*image_).AutoSkewAfterCut(mode, trim, cut);
}
