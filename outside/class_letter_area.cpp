#include "outside/class_letter_area.h"

#include <algorithm>

namespace zone_probe {
namespace {

struct Rect {
  int32_t left, top, right, bottom;  // right and bottom exclusive

  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
};

Rect RectOf(const GlyphComponent& c) { return {c.left, c.top, c.right(), c.bottom()}; }

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Rect Grown(const Rect& r, int32_t by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool Intersects(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

int32_t VerticalOverlap(const Rect& a, const Rect& b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

int32_t HorizontalGap(const Rect& a, const Rect& b) { return std::max(a.left, b.left) - std::min(a.right, b.right); }

bool IsLetterSeed(const GlyphComponent& c, int32_t textHeight, int32_t imageWidth, int32_t imageHeight) {
  const double h = c.height;
  if (h < kMinLetterToText * textHeight || h > kMaxLetterToText * textHeight) return false;
  if (2 * c.height > imageHeight) return false;
  if (5 * c.width < c.height || c.fill() < 1.0 / 6.0) return false;
  // Wider than one glyph: only a run of touching glyphs ("A2" in a heavy
  // serif face), which leaves more paper inside its box than a solid blob.
  if (c.width > kMaxGlyphWidth * h) return c.width <= kMaxRunWidth * h && c.fill() <= kMaxRunFill;
  const int32_t margin = c.height / 4;
  return c.left >= margin && c.top >= margin && imageWidth - c.right() >= margin && imageHeight - c.bottom() >= margin;
}

// Adds the glyphs of about the seed's height that continue its line; stops
// once the run is too long to be a class.
LetterArea GrowFromSeed(const std::vector<GlyphComponent>& components, int seed) {
  LetterArea area;
  area.members.push_back(seed);
  Rect box = RectOf(components[seed]);
  const int32_t seedHeight = components[seed].height;
  bool grown = true;
  while (grown && area.members.size() <= kMaxClassGlyphs) {
    grown = false;
    for (int i = 0; i < static_cast<int>(components.size()); ++i) {
      if (std::find(area.members.begin(), area.members.end(), i) != area.members.end()) continue;
      const GlyphComponent& c = components[i];
      if (c.height * 10 < seedHeight * 6 || c.height * 4 > seedHeight * 5) continue;
      const Rect r = RectOf(c);
      if (VerticalOverlap(r, box) * 10 < std::min(c.height, box.height()) * 6) continue;
      if (HorizontalGap(r, box) * 10 > seedHeight * 6) continue;
      area.members.push_back(i);
      box = Union(box, r);
      grown = true;
    }
  }
  area.left = box.left;
  area.top = box.top;
  area.width = box.width();
  area.height = box.height();
  area.found = area.members.size() <= kMaxClassGlyphs;
  return area;
}

int64_t OverlapArea(const Rect& a, const Rect& b) {
  const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// No sizeable foreign component near the run, and little ink around it:
// thin frames around it and a small caption are allowed, while a blob cut
// out of a dithered photo stands in a crowd of specks.
bool IsIsolated(const std::vector<GlyphComponent>& components, const LetterArea& area) {
  const Rect box{area.left, area.top, area.left + area.width, area.top + area.height};
  const Rect surroundings = Grown(box, area.height / 2);
  double nearbyInk = 0.0;
  for (int i = 0; i < static_cast<int>(components.size()); ++i) {
    if (std::find(area.members.begin(), area.members.end(), i) != area.members.end()) continue;
    const GlyphComponent& c = components[i];
    const Rect r = RectOf(c);
    if (Encloses(r, box) || !Intersects(r, surroundings)) continue;
    const bool sizeable = 2 * c.width >= area.height && 2 * c.height >= area.height && c.fill() >= 0.1;
    if (sizeable) return false;
    nearbyInk += double(c.inkPixels) * double(OverlapArea(r, surroundings)) / (double(c.width) * c.height);
  }
  const double ringArea = double(surroundings.width()) * surroundings.height() - double(box.width()) * box.height();
  return nearbyInk <= kMaxInkAroundLetter * ringArea;
}

bool IsLarger(const LetterArea& a, const LetterArea& b, const std::vector<GlyphComponent>& components) {
  if (a.height != b.height) return a.height > b.height;
  return components[a.members.front()].inkPixels > components[b.members.front()].inkPixels;
}

}  // namespace

LetterArea FindClassLetterArea(const GlyphComponents& glyphs, int32_t imageWidth, int32_t imageHeight) {
  const std::vector<GlyphComponent>& components = glyphs.all();
  const int32_t textHeight = EstimateTextHeight(components, imageHeight);
  LetterArea best;
  for (int i = 0; i < static_cast<int>(components.size()); ++i) {
    if (!IsLetterSeed(components[i], textHeight, imageWidth, imageHeight)) continue;
    if (glyphs.CountHoles(i) > kMaxClassHoles) continue;
    LetterArea area = GrowFromSeed(components, i);
    if (!area.found || !IsIsolated(components, area)) continue;
    if (!best.found || IsLarger(area, best, components)) best = std::move(area);
  }
  return best;
}

}  // namespace zone_probe
