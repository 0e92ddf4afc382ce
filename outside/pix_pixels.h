#pragma once
// Pixel-level helpers of the image object, shared by its operations: reading
// and writing one pixel at any depth and the weighted grey copy. Internal to
// KrvImageU (nothing here is exported).
#include <cstdint>

struct Pix;

namespace krv {

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
};

// The image object's grey weighting: (306 R + 601 G + 117 B) >> 10.
inline uint8_t WeightedGrey(unsigned red, unsigned green, unsigned blue) {
  return static_cast<uint8_t>((306 * red + 601 * green + 117 * blue) >> 10);
}

// Raw value (index, grey level or packed RGB) at Leptonica's (x, row from the
// top); the caller keeps x and row inside the image.
uint32_t RawPixel(const Pix* pix, int x, int row);
// Colour that a raw value stands for in this image.
Rgb ColourOfRaw(const Pix* pix, uint32_t raw);
// Raw value that best stands for a colour in this image.
uint32_t RawForColour(const Pix* pix, Rgb colour);

// An 8-bit grey copy (no colormap) of any image, weighted as above, with the
// resolution kept; null for null.
Pix* WeightedGreyCopy(const Pix* pix);

// Brings a freshly read or handed-over image to the depths the object works
// with (1, 2, 4, 8 or 32 bits; 16-bit grey becomes 8-bit, 24-bit RGB 32-bit,
// an alpha channel is dropped). Takes ownership; null when it fails.
Pix* NormaliseDepth(Pix* pix);

}  // namespace krv
