#include "outside/pix_pixels.h"

#include <leptonica/allheaders.h>

namespace krv {
namespace {

// Grey level of a raw value in an image without colormap and below 32 bits:
// for two-level images 1 is ink (black).
uint8_t GreyOfPlainRaw(int depth, uint32_t raw) {
  switch (depth) {
    case 1: return raw ? 0 : 255;
    case 2: return static_cast<uint8_t>(raw * 85);
    case 4: return static_cast<uint8_t>(raw * 17);
    case 16: return static_cast<uint8_t>(raw >> 8);
    default: return static_cast<uint8_t>(raw);
  }
}

uint32_t PlainRawForGrey(int depth, uint8_t grey) {
  switch (depth) {
    case 1: return grey < 128 ? 1 : 0;
    case 2: return grey >> 6;
    case 4: return grey >> 4;
    case 16: return uint32_t(grey) * 257;
    default: return grey;
  }
}

uint32_t RawInLine(const l_uint32* line, int x, int depth) {
  switch (depth) {
    case 1: return GET_DATA_BIT(line, x);
    case 2: return GET_DATA_DIBIT(line, x);
    case 4: return GET_DATA_QBIT(line, x);
    case 8: return GET_DATA_BYTE(line, x);
    case 16: return GET_DATA_TWO_BYTES(line, x);
    default: return line[x];
  }
}

}  // namespace

uint32_t RawPixel(const Pix* pix, int x, int row) {
  Pix* p = const_cast<Pix*>(pix);  // Leptonica's getters take non-const
  const l_uint32* line = pixGetData(p) + static_cast<size_t>(row) * pixGetWpl(p);
  return RawInLine(line, x, pixGetDepth(p));
}

Rgb ColourOfRaw(const Pix* pix, uint32_t raw) {
  Pix* p = const_cast<Pix*>(pix);
  Rgb colour;
  if (PIXCMAP* cmap = pixGetColormap(p)) {
    l_int32 r = 0, g = 0, b = 0;
    if (pixcmapGetColor(cmap, static_cast<l_int32>(raw), &r, &g, &b) == 0) {
      colour = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    }
    return colour;
  }
  if (pixGetDepth(p) == 32) {
    l_int32 r, g, b;
    extractRGBValues(raw, &r, &g, &b);
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
  }
  const uint8_t grey = GreyOfPlainRaw(pixGetDepth(p), raw);
  return {grey, grey, grey};
}

uint32_t RawForColour(const Pix* pix, Rgb colour) {
  Pix* p = const_cast<Pix*>(pix);
  if (PIXCMAP* cmap = pixGetColormap(p)) {
    l_int32 index = 0;
    pixcmapGetNearestIndex(cmap, colour.red, colour.green, colour.blue, &index);
    return static_cast<uint32_t>(index);
  }
  if (pixGetDepth(p) == 32) {
    l_uint32 packed = 0;
    composeRGBPixel(colour.red, colour.green, colour.blue, &packed);
    return packed;
  }
  return PlainRawForGrey(pixGetDepth(p), WeightedGrey(colour.red, colour.green, colour.blue));
}

Pix* WeightedGreyCopy(const Pix* pix) {
  if (!pix) return nullptr;
  Pix* src = const_cast<Pix*>(pix);
  const int width = pixGetWidth(src), height = pixGetHeight(src), depth = pixGetDepth(src);
  Pix* grey = pixCreate(width, height, 8);
  if (!grey) return nullptr;
  pixCopyResolution(grey, src);

  // Below 32 bits a table per raw value keeps the loop to one lookup.
  uint8_t table[256] = {};
  if (depth <= 8) {
    for (uint32_t raw = 0; raw < (1u << depth); ++raw) {
      const Rgb c = ColourOfRaw(src, raw);
      table[raw] = WeightedGrey(c.red, c.green, c.blue);
    }
  }
  const int srcWpl = pixGetWpl(src), dstWpl = pixGetWpl(grey);
  const l_uint32* srcLine = pixGetData(src);
  l_uint32* dstLine = pixGetData(grey);
  for (int row = 0; row < height; ++row, srcLine += srcWpl, dstLine += dstWpl) {
    for (int x = 0; x < width; ++x) {
      const uint32_t raw = RawInLine(srcLine, x, depth);
      uint8_t value;
      if (depth <= 8) {
        value = table[raw];
      } else if (depth == 32) {
        l_int32 r, g, b;
        extractRGBValues(raw, &r, &g, &b);
        value = WeightedGrey(r, g, b);
      } else {
        value = GreyOfPlainRaw(depth, raw);
      }
      SET_DATA_BYTE(dstLine, x, value);
    }
  }
  return grey;
}

Pix* NormaliseDepth(Pix* pix) {
  if (!pix) return nullptr;
  Pix* result = nullptr;
  switch (pixGetDepth(pix)) {
    case 1:
    case 2:
    case 4:
    case 8: return pix;
    case 32: pixSetSpp(pix, 3); return pix;
    case 16: result = pixConvert16To8(pix, L_MS_BYTE); break;
    case 24: result = pixConvert24To32(pix); break;
    default: break;
  }
  if (result) pixCopyResolution(result, pix);
  pixDestroy(&pix);
  return result;
}

}  // namespace krv
