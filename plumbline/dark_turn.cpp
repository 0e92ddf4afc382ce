#include "plumbline/dark_turn.h"

#include <leptonica/allheaders.h>

#include <cmath>

#include "plumbline/pix_views.h"

namespace plumbline {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The pixel value that shows black in this image.
l_uint32 BlackValue(Pix* pix) {
  if (PIXCMAP* palette = pixGetColormap(pix)) {
    l_int32 index = 0;
    pixcmapGetNearestIndex(palette, 0, 0, 0, &index);
    return static_cast<l_uint32>(index);
  }
  return pixGetDepth(pix) == 1 ? 1 : 0;  // two-level images: ink is 1
}

}  // namespace

bool TurnBringingInDark(CkrvImage& image, double degrees, TurnQuality quality) {
  if (!HoldsPixels(&image) || !std::isfinite(degrees)) return false;
  // The quarter-turn part goes through the image object's exact turn; only
  // the small rest is interpolated.
  const double quarters = std::round(degrees / 90.0);
  const double rest = degrees - quarters * 90.0;
  if (std::fmod(quarters, 4.0) != 0.0 && !image.RotateFast(static_cast<float>(quarters * 90.0))) {
    return false;
  }
  if (rest == 0.0) return true;
  Pix* pix = image.GetPix();
  const int type = quality == TurnQuality::kFast ? L_ROTATE_SAMPLING : L_ROTATE_AREA_MAP;
  // Leptonica turns clockwise for a positive angle, as the image object does.
  Pix* turned = pixRotate(pix, static_cast<l_float32>(rest * kRadiansPerDegree), type, L_BRING_IN_BLACK,
                          pixGetWidth(pix), pixGetHeight(pix));
  if (turned == nullptr) return false;
  pixCopyResolution(turned, pix);
  image.TakePix(turned);
  return true;
}

void PaintDarkFrame(CkrvImage& image) {
  if (!HoldsPixels(&image)) return;
  Pix* pix = image.GetPix();
  pixSetBorderRingVal(pix, 1, BlackValue(pix));
}

}  // namespace plumbline
