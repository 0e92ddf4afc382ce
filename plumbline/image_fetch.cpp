#include "plumbline/image_fetch.h"

#include <exception>

#include "plumbline/fetch_calc.h"
#include "plumbline/image_holder.h"
#include "plumbline/pix_views.h"

CImageFetch::CImageFetch(CkrvImage* image) {
  if (image != nullptr && image->IsValid()) image_ = image;
}

CImageFetch::~CImageFetch() { plumbline::ReleaseIfOwned(image_, owned_); }

int CImageFetch::LoadImageW(const char16_t* path) { return plumbline::LoadOwnedImage(image_, owned_, path); }

int CImageFetch::GetContent(std::list<_tagImgTxtRc>* regions) {
  if (regions == nullptr) return 0;
  regions->clear();
  try {
    if (!plumbline::HoldsPixels(image_)) return 0;
    plumbline::CFetchCalc worker(*image_);
    *regions = worker.FindRegions();
    return 1;
  } catch (const std::exception&) {
    regions->clear();
    return 0;
  }
}
