#include "plumbline/image_turn_level.h"

#include <cstdlib>

#include "plumbline/image_holder.h"
#include "plumbline/pix_views.h"

CImageTurnLevel::CImageTurnLevel(CkrvImage* image, std::list<_tagImgTxtRc>* regions)
    : image_(image), regions_(regions) {}

CImageTurnLevel::~CImageTurnLevel() { plumbline::ReleaseIfOwned(image_, owned_); }

int CImageTurnLevel::LoadImageW(const char16_t* path) { return plumbline::LoadOwnedImage(image_, owned_, path); }

int CImageTurnLevel::TurnLevel() {
  if (!plumbline::HoldsPixels(image_)) return 0;
  std::list<_tagImgTxtRc> found;
  CImageFetch(image_).GetContent(&found);
  const int w = static_cast<int>(image_->GetWidth());
  long long leftMargins = 0, rightMargins = 0;
  for (const _tagImgTxtRc& region : found) {
    if (region.split != 0 || std::abs(region.left - region.right) <= w / 5) continue;
    leftMargins += region.left;
    rightMargins += w - region.right;
  }
  if (leftMargins > rightMargins) image_->RotateFast(180.0f);
  return 1;
}
