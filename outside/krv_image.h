#pragma once
// CkrvImage: the raster image object behind every image operation, on
// Leptonica. Conventions the callers rely on:
//  - pixel access counts x from the left and y from the BOTTOM (row 0 is the
//    lowest row, as in a bottom-up bitmap);
//  - crop rectangles count rows from the TOP; right and bottom are
//    exclusive; a top below the bottom is taken swapped;
//  - angles are degrees, positive = clockwise as the picture is seen on
//    screen (top row at the top), the same for every angle;
//  - grey = (306 R + 601 G + 117 B) >> 10;
//  - after ConvertToBW the darker pixels have index 1 (ink);
//  - resolution is kept through BMP and TIFF saves and loads.
// Every operation on an object without a valid image does nothing and
// returns false or 0.
#include <cstdint>

#include "platform/export.h"

struct Pix;

struct RGBQUAD {
  uint8_t rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
using COLORREF = uint32_t;  // 0x00BBGGRR
inline COLORREF KrvRgb(uint8_t r, uint8_t g, uint8_t b) { return r | (g << 8) | (uint32_t(b) << 16); }

struct KrvRect {
  int32_t left, top, right, bottom;
};

class SCANDESK_EXPORT CkrvImage {
 public:
  CkrvImage();
  ~CkrvImage();
  CkrvImage(const CkrvImage&) = delete;
  CkrvImage& operator=(const CkrvImage&) = delete;

  // Reads BMP (either row order), TIFF (first page) and whatever else
  // Leptonica reads. A missing, unreadable, truncated or non-image file, or
  // one larger than kMaxPixels, gives false and leaves the object empty.
  bool Load(const char16_t* path);
  bool IsValid() const;
  uint32_t GetWidth() const;
  uint32_t GetHeight() const;

  // Grey level of the pixel with the weights above; 0 outside the image.
  uint8_t GetPixelGray(int32_t x, int32_t y) const;
  // Colour of the pixel (the palette colour for an indexed image; black for
  // ink and white for paper in a two-level image); all zero outside.
  RGBQUAD GetPixelColor(int32_t x, int32_t y) const;
  // Palette index of an indexed or two-level image (ink = 1); 0 outside the
  // image and for true-colour images.
  uint8_t GetPixelIndex(int32_t x, int32_t y) const;
  // Writes the pixel; outside the image nothing happens. Two-level images
  // take ink for a colour whose grey is below 128, indexed images the
  // nearest palette colour, grey images the grey of the colour.
  void SetPixelColor(int32_t x, int32_t y, COLORREF color);
  void SetPixelColor(int32_t x, int32_t y, RGBQUAD color);

  // Keeps the band [left, right) x [top, bottom), clipped to the image; a top
  // below the bottom is swapped. dst null (or this): in place, otherwise
  // dst receives the band and this image stays. Resolution is kept. False
  // when nothing of the band lies inside the image.
  bool Crop(const KrvRect& rect, CkrvImage* dst = nullptr);
  // Turns by angle degrees (positive clockwise). Multiples of 90 are exact
  // and swap width and height as they should; other angles grow the canvas
  // to hold the whole picture and fill the uncovered corners with white.
  // dst null (or this): in place, otherwise the result goes to dst.
  bool RotateFast(float angle, CkrvImage* dst = nullptr);
  // A copy scaled to width x height (any mode: smooth scaling; two-level
  // images stay two-level). dst null: in place. False for a zero size or
  // one beyond kMaxPixels.
  bool Resizes(uint32_t width, uint32_t height, int32_t mode, CkrvImage* dst);
  // Becomes a copy of src (empty when src is empty).
  void Copy(const CkrvImage& src);

  // Saves by the path's extension: ".tif"/".tiff" as TIFF, anything else as
  // BMP. An existing file is replaced only once the new one is complete.
  bool Save(const char16_t* path);
  // type u"tif"/u"tiff" (TIFF: G4 for two-level images, zip otherwise) or
  // u"bmp", without regard to case; another type gives false.
  bool Save(const char16_t* path, const char16_t* type);

  // Resolution in dots per inch; 0 when the file gave none.
  int32_t GetXDPI() const;
  int32_t GetYDPI() const;
  void SetXDPI(int32_t dpi);
  void SetYDPI(int32_t dpi);

  // Tone change in place, every channel (or palette colour) v becoming
  //   128 + (v - 128) * (100 + contrast) / 100 + brightness,
  // rounded and held to 0..255: brightness in grey levels (-100..100),
  // contrast in percent (the callers pass 0 or 25; below -100 is taken as
  // -100). Two-level images become 8-bit grey first.
  bool Light(int32_t brightness, int32_t contrast);
  // Each of red, green and blue receives its channel as an 8-bit grey image
  // (for a grey or two-level image all three get its grey). All three must
  // be given.
  bool SplitRGB(CkrvImage* red, CkrvImage* green, CkrvImage* blue) const;
  // Two-level image: pixels whose grey is below level get index 1 (ink),
  // the others index 0.
  bool ConvertToBW(uint8_t level);
  // Grows the ink: each pixel takes the darkest value of the size x size
  // square around it (an even size is taken as the next odd one); on a
  // two-level image the ink (index 1) spreads. Size 1 changes nothing; a
  // size below 1 gives false.
  bool Dilate(int32_t size);

  // The live Leptonica image (null when empty), for fast direct pixel work:
  // Leptonica's rows count from the TOP. Changes made through it are the
  // image's own. Depths held: 1 (no colormap, ink = 1), 2, 4 or 8 with or
  // without colormap, and 32 (RGB).
  Pix* GetPix() const { return pix_; }
  // Replaces the inner image, taking ownership (null empties the object).
  void TakePix(Pix* pix);

  // Largest image Load accepts, in pixels (about 11585 x 11585): guards
  // against files whose header claims a huge size.
  static constexpr uint64_t kMaxPixels = uint64_t(1) << 27;

 private:
  Pix* pix_ = nullptr;
};
