#pragma once
// Small images for the straightening library's tests, drawn with Leptonica.
// Rectangles here count rows from the TOP, as Leptonica does; the library's
// pixel access (GetPixelColor) counts them from the bottom.
#include <cstdint>
#include <memory>
#include <ostream>

#include "outside/krv_image.h"

namespace plumbline_test {

struct Colour {
  uint8_t red, green, blue;
  bool operator==(const Colour&) const = default;
};
std::ostream& operator<<(std::ostream& out, Colour c);

inline constexpr Colour kScannerDark{25, 25, 30};
inline constexpr Colour kCardLight{235, 232, 225};
inline constexpr Colour kInk{20, 20, 20};
inline constexpr Colour kWhite{255, 255, 255};

// A 32-bit image of one colour, at 300 dpi.
std::unique_ptr<CkrvImage> MakeImage(int width, int height, Colour colour);
// Paints a rectangle (rows from the top), clipped to the image.
void FillBox(CkrvImage& image, int left, int top, int width, int height, Colour colour);
// The colour at x, y with y from the TOP.
Colour ColourAtFromTop(const CkrvImage& image, int x, int top);
// Whether the pixel at x, y (from the top) passes the dark test.
bool IsDarkFromTop(const CkrvImage& image, int x, int top);
// Same size, depth and pixels.
bool SamePixels(const CkrvImage& a, const CkrvImage& b);

// A landscape card (light, with a few dark text bars and a dark mark near
// its top-left corner) turned by `degrees` (positive clockwise) and laid on
// a dark scanner background with `margin` pixels around it.
std::unique_ptr<CkrvImage> SkewedCardOnDark(int cardWidth, int cardHeight, double degrees, int margin);

// The slope of the card's top edge in degrees (positive when the edge
// falls to the right as seen on screen), read where the background above
// it turns light at 30 % and 70 % of the width.
double TopEdgeSlopeDegrees(const CkrvImage& image);

}  // namespace plumbline_test
