#pragma once
// The connected ink components of a two-level card image, with the
// measures the class-letter search judges them by.
#include <cstdint>
#include <vector>

struct Pix;
struct Pixa;

namespace zone_probe {

// One 8-connected ink component; rows count from the top.
struct GlyphComponent {
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t inkPixels = 0;

  int32_t right() const { return left + width; }   // exclusive
  int32_t bottom() const { return top + height; }  // exclusive
  // Share of the bounding box that is ink.
  double fill() const { return width > 0 && height > 0 ? double(inkPixels) / (double(width) * height) : 0.0; }
};

// The components of a 1-bit image (ink = 1) and their own images, kept for
// painting a chosen few onto a fresh canvas.
class GlyphComponents {
 public:
  // Finds the components of `binary` (1 bpp, not taken over).
  explicit GlyphComponents(Pix* binary);
  ~GlyphComponents();
  GlyphComponents(const GlyphComponents&) = delete;
  GlyphComponents& operator=(const GlyphComponents&) = delete;

  const std::vector<GlyphComponent>& all() const { return components_; }

  // Enclosed background areas of one component ("B" has two); a dithered
  // photo area, cut out as one component, has scores of them.
  int32_t CountHoles(int index) const;

  // A new white 1-bit image of width x height with the listed components
  // painted at their places shifted by (-originX, -originY). Null on failure.
  Pix* Paint(const std::vector<int>& indices, int32_t originX, int32_t originY, int32_t width, int32_t height) const;

 private:
  Pixa* images_ = nullptr;
  std::vector<GlyphComponent> components_;
};

// The height of the card's ordinary printed text: the median height of the
// letter-sized components (between 1/60 and 1/8 of the image height, no
// wider than twice their height). Without any, 1/20 of the image height.
int32_t EstimateTextHeight(const std::vector<GlyphComponent>& components, int32_t imageHeight);

}  // namespace zone_probe
