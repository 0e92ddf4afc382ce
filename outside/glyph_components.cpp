#include "outside/glyph_components.h"

#include <algorithm>

#include <leptonica/allheaders.h>

namespace zone_probe {

GlyphComponents::GlyphComponents(Pix* binary) {
  Boxa* boxes = pixConnComp(binary, &images_, 8);
  if (!boxes || !images_) {
    boxaDestroy(&boxes);
    return;
  }
  const int count = boxaGetCount(boxes);
  components_.reserve(count);
  for (int i = 0; i < count; ++i) {
    GlyphComponent c;
    boxaGetBoxGeometry(boxes, i, &c.left, &c.top, &c.width, &c.height);
    Pix* image = pixaGetPix(images_, i, L_CLONE);
    pixCountPixels(image, &c.inkPixels, nullptr);
    pixDestroy(&image);
    components_.push_back(c);
  }
  boxaDestroy(&boxes);
}

GlyphComponents::~GlyphComponents() { pixaDestroy(&images_); }

int32_t GlyphComponents::CountHoles(int index) const {
  if (index < 0 || index >= static_cast<int>(components_.size())) return 0;
  Pix* image = pixaGetPix(images_, index, L_CLONE);
  // A paper frame joins all outside background into one area; the rest are holes.
  Pix* framed = pixAddBorder(image, 1, 0);
  pixDestroy(&image);
  if (!framed) return 0;
  pixInvert(framed, framed);
  l_int32 areas = 0;
  pixCountConnComp(framed, 4, &areas);
  pixDestroy(&framed);
  return areas > 0 ? areas - 1 : 0;
}

Pix* GlyphComponents::Paint(const std::vector<int>& indices, int32_t originX, int32_t originY, int32_t width,
                            int32_t height) const {
  if (width <= 0 || height <= 0) return nullptr;
  Pix* canvas = pixCreate(width, height, 1);
  if (!canvas) return nullptr;
  for (int index : indices) {
    if (index < 0 || index >= static_cast<int>(components_.size())) continue;
    const GlyphComponent& c = components_[index];
    Pix* image = pixaGetPix(images_, index, L_CLONE);
    pixRasterop(canvas, c.left - originX, c.top - originY, c.width, c.height, PIX_PAINT, image, 0, 0);
    pixDestroy(&image);
  }
  return canvas;
}

int32_t EstimateTextHeight(const std::vector<GlyphComponent>& components, int32_t imageHeight) {
  std::vector<int32_t> heights;
  for (const GlyphComponent& c : components) {
    const bool letterSized = c.height * 60 >= imageHeight && c.height * 8 <= imageHeight;
    if (letterSized && c.width <= 2 * c.height) heights.push_back(c.height);
  }
  if (heights.empty()) return std::max<int32_t>(1, imageHeight / 20);
  auto middle = heights.begin() + heights.size() / 2;
  std::nth_element(heights.begin(), middle, heights.end());
  return std::max<int32_t>(1, *middle);
}

}  // namespace zone_probe
