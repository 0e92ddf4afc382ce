#pragma once
// The per-pixel colour and tone operations of CImageSpecialCalc, on a
// Leptonica image in a working depth (8-bit grey without palette, or 32-bit
// RGB; see EditInWorkingDepth). The fourth byte of RGB pixels is kept.
// Internal to the library.
#include <array>

struct Pix;

namespace plumbline {

// Pixels with a strong cast of one colour become white: when R - G - B >
// red, G - R - B > green or B - G - R > blue.
void WhitenStrongColours(Pix* pix, int red, int green, int blue);

// Saturation change by `percent` (-100..100): each channel X, with Y and Z
// the other two, moves by o * m * percent / 100, o telling whether X is the
// largest (+1), the smallest (-1) or where between, m the room (half the
// spread when desaturating; otherwise the least of the smallest channel,
// the room to 255 and the spread). -100 gives grey (max + min) / 2.
void ChangeSaturation(Pix* pix, int percent);

// Low and high points of one channel's histogram: the levels where the
// share of pixels at or below (at or above) comes closest to 0.6 %.
struct LevelPoints {
  int low = 0;
  int high = 255;
};
// The points of a histogram of `total` pixels; both 0 for no pixels.
LevelPoints FindLevelPoints(const std::array<unsigned, 256>& histogram, unsigned total);

// Stretches each channel between its level points: c becomes
// 255 (c - low) / (high - low) (255 (c - low) when they are equal), held to
// 0..255 and truncated. A channel whose low point lies above its high point
// stays as it is.
void StretchLevels(Pix* pix);

// 3 x 3 sharpening of strength `a`: weights -1 around a + 8, divided by a
// (by 1 when a is not positive), written to the window's first pixel (its
// lowest-left, rows counted from the bottom). The last three columns and
// the top three rows (rows h - 3 .. h - 1 from the bottom) stay.
void SharpenPixels(Pix* pix, int a);

}  // namespace plumbline
