#pragma once
// CkrvImage: the raster image object behind every image operation, on
// Leptonica. Conventions the callers rely on:
//  - pixel access counts x from the left and y from the BOTTOM (row 0 is the
//    lowest row, as in a bottom-up bitmap);
//  - crop rectangles count rows from the TOP; right and bottom are
//    exclusive; a top below the bottom is taken swapped;
//  - grey = (306 R + 601 G + 117 B) >> 10;
//  - after ConvertToBW the darker pixels have index 1 (ink);
//  - resolution is kept through BMP and TIFF saves and loads.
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

  bool Load(const char16_t* path);  // BMP or TIFF (and what else Leptonica reads)
  bool IsValid() const;
  uint32_t GetWidth() const;
  uint32_t GetHeight() const;

  uint8_t GetPixelGray(int32_t x, int32_t y) const;  // 0 outside the image
  RGBQUAD GetPixelColor(int32_t x, int32_t y) const;
  uint8_t GetPixelIndex(int32_t x, int32_t y) const;
  void SetPixelColor(int32_t x, int32_t y, COLORREF color);
  void SetPixelColor(int32_t x, int32_t y, RGBQUAD color);

  bool Crop(const KrvRect& rect, CkrvImage* dst = nullptr);     // dst null: in place
  bool RotateFast(float angle, CkrvImage* dst = nullptr);       // exact for multiples of 90
  bool Resizes(uint32_t width, uint32_t height, int32_t mode, CkrvImage* dst);
  void Copy(const CkrvImage& src);

  bool Save(const char16_t* path);                        // format by extension, BMP otherwise
  bool Save(const char16_t* path, const char16_t* type);  // u"tif" or u"bmp"

  int32_t GetXDPI() const;
  int32_t GetYDPI() const;
  void SetXDPI(int32_t dpi);
  void SetYDPI(int32_t dpi);

  bool Light(int32_t brightness, int32_t contrast);  // brightness -100..100, contrast 0 or 25
  bool SplitRGB(CkrvImage* red, CkrvImage* green, CkrvImage* blue) const;
  bool ConvertToBW(uint8_t level);
  bool Dilate(int32_t size);

  // Stands in for the live inner image: the straightening library works on
  // the Leptonica image directly. Changes made through it are the image's own.
  Pix* GetPix() const { return pix_; }
  // Replaces the inner image, taking ownership (null empties the object).
  void TakePix(Pix* pix);

 private:
  Pix* pix_ = nullptr;
};
