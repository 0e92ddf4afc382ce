#include "readers/citizencard/card_image_cleaning.h"

#include <leptonica/allheaders.h>

#include "outside/krv_image.h"

namespace {

// The paper level is measured on a copy reduced 4 times and closed over
// 15 of its pixels (60 of the card's): wider than any character stroke at
// scan resolutions, so printed marks do not darken the estimate.
constexpr l_int32 kReduction = 4;
constexpr l_int32 kClosingSize = 15;
constexpr l_int32 kPaperLevel = 200;
constexpr l_int32 kEdgeConnectivity = 8;

// Colormapped images are turned into plain grey or colour first.
Pix* WithoutColormap(Pix* pix) { return pixRemoveColormap(pix, REMOVE_CMAP_BASED_ON_SRC); }

}  // namespace

bool FlattenBackground(CkrvImage& image) {
  Pix* pix = image.GetPix();
  if (!pix) return false;
  Pix* plain = WithoutColormap(pix);
  if (!plain) return false;
  const l_int32 depth = pixGetDepth(plain);
  Pix* flat = (depth == 8 || depth == 32) ? pixBackgroundNormMorph(plain, nullptr, kReduction, kClosingSize, kPaperLevel)
                                          : nullptr;
  pixDestroy(&plain);
  if (!flat) return false;
  pixCopyResolution(flat, pix);
  image.TakePix(flat);
  return true;
}

bool ClearInkAtEdges(CkrvImage& image) {
  Pix* pix = image.GetPix();
  if (!pix || pixGetDepth(pix) != 1) return false;
  Pix* cleared = pixRemoveBorderConnComps(pix, kEdgeConnectivity);
  if (!cleared) return false;
  pixCopyResolution(cleared, pix);
  image.TakePix(cleared);
  return true;
}

bool GrowInkIntoFaintStrokes(CkrvImage& ink, const CkrvImage& faintInk) {
  Pix* seed = ink.GetPix();
  Pix* mask = faintInk.GetPix();
  if (!seed || !mask || pixGetDepth(seed) != 1 || pixGetDepth(mask) != 1 || !pixSizesEqual(seed, mask)) return false;
  // The dark pixels are ink whatever the mask says.
  Pix* reach = pixOr(nullptr, mask, seed);
  Pix* grown = reach ? pixSeedfillBinary(nullptr, seed, reach, kEdgeConnectivity) : nullptr;
  pixDestroy(&reach);
  if (!grown) return false;
  pixCopyResolution(grown, seed);
  ink.TakePix(grown);
  return true;
}
