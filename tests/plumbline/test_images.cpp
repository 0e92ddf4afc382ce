#include "test_images.h"

#include <leptonica/allheaders.h>

#include <cmath>

namespace plumbline_test {

namespace {

l_uint32 Packed(Colour c) {
  l_uint32 value = 0;
  composeRGBPixel(c.red, c.green, c.blue, &value);
  return value;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Colour c) {
  return out << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")";
}

std::unique_ptr<CkrvImage> MakeImage(int width, int height, Colour colour) {
  Pix* pix = pixCreate(width, height, 32);
  pixSetAllArbitrary(pix, Packed(colour));
  pixSetResolution(pix, 300, 300);
  auto image = std::make_unique<CkrvImage>();
  image->TakePix(pix);
  return image;
}

void FillBox(CkrvImage& image, int left, int top, int width, int height, Colour colour) {
  BOX* box = boxCreate(left, top, width, height);
  pixSetInRectArbitrary(image.GetPix(), box, Packed(colour));
  boxDestroy(&box);
}

Colour ColourAtFromTop(const CkrvImage& image, int x, int top) {
  l_int32 r = 0, g = 0, b = 0;
  pixGetRGBPixel(image.GetPix(), x, top, &r, &g, &b);
  return Colour{uint8_t(r), uint8_t(g), uint8_t(b)};
}

bool IsDarkFromTop(const CkrvImage& image, int x, int top) {
  const Colour c = ColourAtFromTop(image, x, top);
  return ((306 * c.red + 601 * c.green + 117 * c.blue) >> 10) < 128;
}

bool SamePixels(const CkrvImage& a, const CkrvImage& b) {
  l_int32 same = 0;
  return a.GetPix() && b.GetPix() && pixEqual(a.GetPix(), b.GetPix(), &same) == 0 && same;
}

std::unique_ptr<CkrvImage> SkewedCardOnDark(int cardWidth, int cardHeight, double degrees, int margin) {
  auto card = MakeImage(cardWidth, cardHeight, kCardLight);
  for (int line = 0; line < 5; ++line) {
    FillBox(*card, cardWidth / 10, cardHeight / 3 + line * cardHeight / 9, cardWidth * (5 + line) / 10,
            cardHeight / 30 + 2, kInk);
  }
  FillBox(*card, cardWidth / 20, cardHeight / 12, cardWidth / 8, cardHeight / 8, kInk);
  Pix* turned = pixRotate(card->GetPix(), static_cast<l_float32>(degrees * M_PI / 180.0), L_ROTATE_AREA_MAP,
                          L_BRING_IN_BLACK, cardWidth, cardHeight);
  const int w = pixGetWidth(turned);
  const int h = pixGetHeight(turned);
  auto scan = MakeImage(w + 2 * margin, h + 2 * margin, kScannerDark);
  // Corners the turn brought in are black; the scanner's dark stays around.
  pixRasterop(scan->GetPix(), margin, margin, w, h, PIX_SRC, turned, 0, 0);
  pixDestroy(&turned);
  return scan;
}

double TopEdgeSlopeDegrees(const CkrvImage& image) {
  const int w = static_cast<int>(image.GetWidth());
  const int h = static_cast<int>(image.GetHeight());
  auto firstLight = [&](int x) {
    for (int top = 0; top < h; ++top) {
      if (!IsDarkFromTop(image, x, top)) return top;
    }
    return h;
  };
  const int x0 = w * 3 / 10;
  const int x1 = w * 7 / 10;
  return std::atan2(firstLight(x1) - firstLight(x0), x1 - x0) * 180.0 / M_PI;
}

}  // namespace plumbline_test
