#include "plumbline/pix_views.h"

#include <leptonica/allheaders.h>

namespace plumbline {

bool HoldsPixels(const CkrvImage* image) {
  if (image == nullptr || !image->IsValid()) return false;
  Pix* pix = image->GetPix();
  return pix != nullptr && pixGetWidth(pix) > 0 && pixGetHeight(pix) > 0;
}

PixPtr RgbView(Pix* pix) {
  if (pix == nullptr) return nullptr;
  if (pixGetDepth(pix) == 32) return PixPtr(pixClone(pix));
  return PixPtr(pixConvertTo32(pix));
}

namespace {

bool IsWorkingDepth(Pix* pix) {
  const int depth = pixGetDepth(pix);
  return depth == 32 || (depth == 8 && pixGetColormap(pix) == nullptr);
}

// The image in a working depth, as a new image; null on failure.
PixPtr ToWorkingDepth(Pix* pix) {
  PixPtr work(pixGetColormap(pix) != nullptr ? pixRemoveColormap(pix, REMOVE_CMAP_BASED_ON_SRC)
                                             : pixConvertTo8(pix, FALSE));
  // A black-and-white palette may come out two-level.
  if (work && !IsWorkingDepth(work.get())) work.reset(pixConvertTo8(work.get(), FALSE));
  return work;
}

// Brings an edited working copy back to the kind of `original`.
PixPtr BackToOwnKind(Pix* work, Pix* original) {
  if (PIXCMAP* palette = pixGetColormap(original)) {
    // The result gets its own copy of the palette.
    return PixPtr(pixQuantFromCmap(work, palette, pixGetDepth(original), 4, L_EUCLIDEAN_DISTANCE));
  }
  if (pixGetDepth(original) == 1) {
    PixPtr grey(pixGetDepth(work) == 8 ? pixClone(work) : pixConvertRGBToGray(work, 0.0f, 0.0f, 0.0f));
    if (!grey) return nullptr;
    return PixPtr(pixThresholdToBinary(grey.get(), 128));  // grey below 128 becomes ink
  }
  return PixPtr(pixClone(work));  // 2, 4 and 16-bit grey stay 8-bit
}

}  // namespace

void EditInWorkingDepth(CkrvImage& image, const std::function<void(Pix*)>& edit) {
  if (!HoldsPixels(&image)) return;
  Pix* pix = image.GetPix();
  if (IsWorkingDepth(pix)) {
    edit(pix);
    return;
  }
  PixPtr work = ToWorkingDepth(pix);
  if (!work) return;
  edit(work.get());
  PixPtr back = BackToOwnKind(work.get(), pix);
  if (!back) return;
  pixCopyResolution(back.get(), pix);
  image.TakePix(back.release());
}

}  // namespace plumbline
