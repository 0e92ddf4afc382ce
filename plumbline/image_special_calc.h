#pragma once
// CImageSpecialCalc: one owned card image and the operations with which the
// readers judge a card's colour and turn a trimmed colour scan into a clean
// two-level image for OCR: main colour, resolution tag, colour and tone
// changes, automatic levels, sharpening, channel split, threshold, turn,
// crop and save.
//
// Operations that return nothing do nothing when no valid image is held or
// when their argument lies outside the range given. Rows count from the
// bottom for pixel access; crop rectangles count them from the top.
#include <cstdint>

#include "outside/krv_image.h"
#include "platform/export.h"

class SCANDESK_EXPORT CImageSpecialCalc {
 public:
  CImageSpecialCalc() = default;
  // Releases the held image.
  ~CImageSpecialCalc();
  CImageSpecialCalc(const CImageSpecialCalc&) = delete;
  CImageSpecialCalc& operator=(const CImageSpecialCalc&) = delete;

  // Releases the held image and loads `path`. 1 on success; on failure the
  // object holds no image and 0 comes back.
  int LoadImageW(const char16_t* path);
  // Saves with the image object's Save(path, type), type u"tif" or u"bmp".
  // 1 or 0; 0 without a valid image.
  int SaveToFile(const char16_t* path, const char16_t* type);

  // Size in pixels; 0 without an image.
  uint32_t GetWidth() const;
  uint32_t GetHeight() const;
  // Palette index at x, y (y from the bottom): 1 for ink after Threshold.
  // 0 without an image or outside it.
  uint8_t GetPixelIndex(int32_t x, int32_t y) const;
  // The held image (null when none); it stays this object's.
  CkrvImage* GetXImage() const { return image_; }
  // Becomes a copy of the other object's image (nothing happens when the
  // other holds none).
  void Copy(CImageSpecialCalc& other);
  // The image object's Dilate; false without an image.
  bool Dilate(int32_t size);

  // Sets `out` to 1 when the card is more red than blue on average
  // (sampling every fourth column of every fourth row), otherwise 2; equal
  // values give 2, green plays no part. Writes the three ratios to the
  // "CITIZENCARD_DRIVECARD" shared-memory section when another process has
  // created it. Without a valid image `out` is not touched.
  void GetMainColor(int& out);

  // Resolution tag only: 1..1000 sets both axes to `dpi`; any other value
  // brings a horizontal resolution below 200 to 200 and above 300 to 300.
  void AdjustDPIForOCR(int dpi);
  // Pixels with a strong cast of one colour become white: R - G - B > red,
  // G - R - B > green or B - G - R > blue.
  void ColorChange(int red, int green, int blue);
  // Brightness (Lighten) and contrast (Contrast) change by -100..100
  // through the image object's Light(value, 0) and Light(value, 25).
  void Lighten(int32_t value);
  void Contrast(int32_t value);
  // Saturation change by -100..100; -100 turns every pixel to the grey
  // (max + min) / 2. A failed change keeps the old image.
  void Saturation(int32_t value);
  // Keeps channel 1 (red), 2 (green) or 3 (blue) as an 8-bit grey image.
  void SplitRGB(int channel);
  // Two-level image: pixels whose grey is below `level` (0..255) get index
  // 1 (ink).
  void Threshold(int level);
  // Stretches each channel between its 0.6 % points (see tone_ops.h); a
  // channel of one value turns black.
  void AutoColorLevel();
  // 3 x 3 sharpening of strength `a` (the readers pass 8): weights -1 around
  // a + 8, divided by a, written to the window's lowest-left pixel; the last
  // three columns and rows stay.
  void AutoPixelSharp(int a);
  // Turns in place by `degrees` (the image object's RotateFast).
  void Rotate(int degrees);
  // Cuts to `rect` (rows from the top), in place when `dst` is null or
  // holds no image, otherwise into dst's image; the resolution is kept on
  // the cut image. False when the crop fails or no image is held.
  bool Crop(const KrvRect& rect, CImageSpecialCalc* dst);

 private:
  CkrvImage* image_ = nullptr;
};
