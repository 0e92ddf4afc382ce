// CkrvImage: tone, channel and two-level operations.
#include <algorithm>
#include <cmath>

#include "outside/krv_image.h"
#include "outside/krv_image_internal.h"
#include "outside/pix_pixels.h"

namespace {

// The tone curve of Light as a 256-entry table.
void BuildLightTable(int32_t brightness, int32_t contrast, uint8_t table[256]) {
  const double gain = (100.0 + std::max(contrast, -100)) / 100.0;
  for (int v = 0; v < 256; ++v) {
    const double out = std::round(128.0 + (v - 128) * gain + brightness);
    table[v] = static_cast<uint8_t>(std::clamp(out, 0.0, 255.0));
  }
}

void LightPalette(PIXCMAP* cmap, const uint8_t table[256]) {
  for (l_int32 i = 0; i < pixcmapGetCount(cmap); ++i) {
    l_int32 r, g, b;
    pixcmapGetColor(cmap, i, &r, &g, &b);
    pixcmapResetColor(cmap, i, table[r], table[g], table[b]);
  }
}

// Applies the table in place to an 8-bit grey or 32-bit RGB image.
bool LightPixels(Pix* pix, const uint8_t table[256]) {
  NUMA* curve = numaCreate(256);
  if (!curve) return false;
  for (int v = 0; v < 256; ++v) numaAddNumber(curve, table[v]);
  const bool mapped = pixTRCMap(pix, nullptr, curve) == 0;
  numaDestroy(&curve);
  return mapped;
}

// The darkest value of the square around each pixel, for grey and colour.
Pix* SpreadDarkest(Pix* pix, int size) {
  if (pixGetDepth(pix) == 32) return pixColorMorph(pix, L_MORPH_ERODE, size, size);
  if (pixGetDepth(pix) == 8 && !pixGetColormap(pix)) return pixErodeGray(pix, size, size);
  Pix* grey = krv::WeightedGreyCopy(pix);
  Pix* spread = grey ? pixErodeGray(grey, size, size) : nullptr;
  pixDestroy(&grey);
  return spread;
}

Pix* ChannelAsGrey(Pix* pix, l_int32 channel) {
  Pix* grey = nullptr;
  if (pixGetColormap(pix)) {
    grey = pixGetRGBComponentCmap(pix, channel);
  } else if (pixGetDepth(pix) == 32) {
    grey = pixGetRGBComponent(pix, channel);
  } else {
    grey = krv::WeightedGreyCopy(pix);
  }
  if (grey) pixCopyResolution(grey, pix);
  return grey;
}

}  // namespace

bool CkrvImage::Light(int32_t brightness, int32_t contrast) {
  if (!pix_) return false;
  uint8_t table[256];
  BuildLightTable(brightness, contrast, table);
  if (PIXCMAP* cmap = pixGetColormap(pix_)) {
    LightPalette(cmap, table);
    return true;
  }
  if (pixGetDepth(pix_) != 8 && pixGetDepth(pix_) != 32) {
    Pix* grey = krv::WeightedGreyCopy(pix_);
    if (!grey) return false;
    TakePix(grey);
  }
  return LightPixels(pix_, table);
}

bool CkrvImage::SplitRGB(CkrvImage* red, CkrvImage* green, CkrvImage* blue) const {
  if (!pix_ || !red || !green || !blue) return false;
  // All three first: one of the targets may be this image itself.
  Pix* channels[3] = {ChannelAsGrey(pix_, COLOR_RED), ChannelAsGrey(pix_, COLOR_GREEN),
                      ChannelAsGrey(pix_, COLOR_BLUE)};
  if (!channels[0] || !channels[1] || !channels[2]) {
    for (Pix*& channel : channels) pixDestroy(&channel);
    return false;
  }
  red->TakePix(channels[0]);
  green->TakePix(channels[1]);
  blue->TakePix(channels[2]);
  return true;
}

bool CkrvImage::ConvertToBW(uint8_t level) {
  if (!pix_) return false;
  Pix* grey = krv::WeightedGreyCopy(pix_);
  // Leptonica sets 1 (ink) exactly where the value is below the threshold.
  Pix* twoLevel = grey ? pixThresholdToBinary(grey, level) : nullptr;
  pixDestroy(&grey);
  if (twoLevel) pixCopyResolution(twoLevel, pix_);
  return krv::Deliver(twoLevel, this, nullptr);
}

bool CkrvImage::Dilate(int32_t size) {
  if (!pix_ || size < 1) return false;
  if (size == 1) return true;
  // Beyond twice the image's longer side every square covers the whole image.
  const int64_t longest = std::max(pixGetWidth(pix_), pixGetHeight(pix_));
  const int odd = static_cast<int>(std::min<int64_t>(size, 2 * longest) | 1);
  Pix* spread = (pixGetDepth(pix_) == 1 && !pixGetColormap(pix_)) ? pixDilateBrick(nullptr, pix_, odd, odd)
                                                                  : SpreadDarkest(pix_, odd);
  if (spread) pixCopyResolution(spread, pix_);
  return krv::Deliver(spread, this, nullptr);
}
