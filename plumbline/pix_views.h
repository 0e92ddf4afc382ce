#pragma once
// Direct access to the Leptonica image inside a CkrvImage, shared by every
// operation of the straightening library. Internal: nothing here is exported.
//
// Leptonica counts rows from the top; the library's algorithms count them
// from the bottom (row 0 is the lowest). Helpers that take a row say which.
#include <cstdint>
#include <functional>
#include <memory>

#include "outside/krv_image.h"

#include "platform/pix_ptr.h"

namespace plumbline {

using platform::PixPtr;

// True when the image object exists, is valid and holds at least one pixel.
bool HoldsPixels(const CkrvImage* image);

// The image's grey weighting: (306 R + 601 G + 117 B) >> 10.
inline uint8_t WeightedGrey(uint32_t red, uint32_t green, uint32_t blue) {
  return static_cast<uint8_t>((306 * red + 601 * green + 117 * blue) >> 10);
}

// Red, green and blue of a packed 32-bit Leptonica pixel.
inline uint32_t RedOf(uint32_t word) { return word >> 24; }
inline uint32_t GreenOf(uint32_t word) { return (word >> 16) & 0xff; }
inline uint32_t BlueOf(uint32_t word) { return (word >> 8) & 0xff; }
// Packs a colour, keeping the fourth byte of `keep` (Leptonica's alpha).
inline uint32_t PackKeepingFourth(uint32_t red, uint32_t green, uint32_t blue, uint32_t keep) {
  return (red << 24) | (green << 16) | (blue << 8) | (keep & 0xff);
}

// A 32-bit RGB view of any image: an extra reference when it already is
// one, otherwise a converted copy (palette colours, ink black). Null on
// failure.
PixPtr RgbView(Pix* pix);

// Runs `edit` on the image in a form a colour operation can compute in:
// 8-bit grey without palette or 32-bit RGB. Images of another kind are
// converted for the edit and brought back to their own kind afterwards
// (two-level images by the dark test, paletted images to the nearest
// palette colour), so a thresholded image stays two-level. Resolution is
// kept. Nothing changes when a conversion fails.
void EditInWorkingDepth(CkrvImage& image, const std::function<void(Pix*)>& edit);

}  // namespace plumbline
