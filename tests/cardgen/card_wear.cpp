#include "tests/cardgen/card_wear.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace cardgen {
namespace {

constexpr double kPi = 3.14159265358979;

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Calls change(rgb) -> rgb on every pixel of the card (alpha above 0),
// keeping the premultiplied alpha as it is.
void ForEachCardPixel(QImage& card, const std::function<QRgb(int x, int y, QRgb)>& change) {
  if (card.format() != QImage::Format_ARGB32_Premultiplied)
    card = card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < card.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(card.scanLine(y));
    for (int x = 0; x < card.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) continue;
      const QRgb straight = qUnpremultiply(row[x]);
      const QRgb changed = change(x, y, straight);
      row[x] = qPremultiply(qRgba(qRed(changed), qGreen(changed), qBlue(changed), alpha));
    }
  }
}

struct Stain {
  double cx, cy, radius;
  double wobble3, wobble5, phase3, phase5;  // an uneven rim
  QColor tint;
  double strength;  // share of the tint taken in the middle; the rim takes more
};

Stain DrawStain(QSize card, RandomSource& random) {
  static const std::vector<QColor> tints = {QColor(150, 105, 50), QColor(170, 140, 80), QColor(120, 95, 70),
                                            QColor(160, 150, 120)};
  Stain stain;
  stain.cx = random.Uniform(0.1, 0.9) * card.width();
  stain.cy = random.Uniform(0.1, 0.9) * card.height();
  stain.radius = random.Uniform(40.0, 130.0);
  stain.wobble3 = random.Uniform(0.05, 0.18);
  stain.wobble5 = random.Uniform(0.03, 0.1);
  stain.phase3 = random.Uniform(0, 2 * kPi);
  stain.phase5 = random.Uniform(0, 2 * kPi);
  stain.tint = random.Pick(tints);
  stain.strength = random.Uniform(0.12, 0.3);
  return stain;
}

// How much of the stain's tint lies on (x, y): 0 outside, more at the rim.
double StainCover(const Stain& s, double x, double y) {
  const double dx = x - s.cx, dy = y - s.cy;
  const double distance = std::hypot(dx, dy);
  if (distance > s.radius * 1.4) return 0;
  const double angle = std::atan2(dy, dx);
  const double edge =
      s.radius * (1 + s.wobble3 * std::sin(3 * angle + s.phase3) + s.wobble5 * std::sin(5 * angle + s.phase5));
  const double inside = 1 - SmoothStep(edge - 3, edge + 3, distance);
  const double rim = SmoothStep(edge - 18, edge - 2, distance);
  return inside * s.strength * (1 + 1.5 * rim);
}

QRgb Stained(QRgb pixel, const QColor& tint, double cover) {
  auto channel = [&](int value, int tone) {
    return static_cast<int>(std::lround(value * (1 - cover * (1 - tone / 255.0))));
  };
  return qRgb(channel(qRed(pixel), tint.red()), channel(qGreen(pixel), tint.green()),
              channel(qBlue(pixel), tint.blue()));
}

// A band through the card at the wear's angle to its lines, brightest in
// the middle: laminate catching the scanner's lamp.
struct GlareBand {
  double cx, cy, nx, ny;  // a point on the band's middle and the band's normal
  double halfWidth, strength;
};

GlareBand DrawGlare(QSize card, const CardWear& wear, RandomSource& random) {
  const double angle = (wear.glareAngle + random.Uniform(-15.0, 15.0)) * kPi / 180;
  return {random.Uniform(0.2, 0.8) * card.width(),
          random.Uniform(0.3, 0.7) * card.height(),
          std::sin(angle),
          -std::cos(angle),
          random.Uniform(25.0, 60.0),
          wear.glare};
}

QRgb Glared(QRgb pixel, const GlareBand& band, double x, double y) {
  const double across = std::abs((x - band.cx) * band.nx + (y - band.cy) * band.ny) / band.halfWidth;
  if (across > 1.6) return pixel;
  const double lift = band.strength * (1 - SmoothStep(0.6, 1.6, across));
  auto channel = [&](int value) { return static_cast<int>(std::lround(value + (255 - value) * lift)); };
  return qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)));
}

}  // namespace

void WearCard(QImage& card, const CardWear& wear, RandomSource& random) {
  if (wear.stains <= 0 && wear.glare <= 0) return;
  std::vector<Stain> stains;
  for (int i = 0; i < wear.stains; ++i) stains.push_back(DrawStain(card.size(), random));
  const GlareBand glare = DrawGlare(card.size(), wear, random);
  ForEachCardPixel(card, [&](int x, int y, QRgb pixel) {
    for (const Stain& stain : stains) {
      const double cover = StainCover(stain, x, y);
      if (cover > 0) pixel = Stained(pixel, stain.tint, cover);
    }
    return wear.glare > 0 ? Glared(pixel, glare, x, y) : pixel;
  });
}

}  // namespace cardgen
