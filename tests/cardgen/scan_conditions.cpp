#include "tests/cardgen/scan_conditions.h"

#include <leptonica/allheaders.h>

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace cardgen {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kDotsPerMetre = 11811;  // 300 dpi

// Leptonica keeps RGB in the top three bytes of a 32-bit word.
PIX* ToPix(const QImage& image) {
  PIX* pix = pixCreate(image.width(), image.height(), 32);
  if (!pix) return nullptr;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    l_uint32* out = pixGetData(pix) + static_cast<size_t>(y) * pixGetWpl(pix);
    for (int x = 0; x < image.width(); ++x)
      out[x] = (static_cast<l_uint32>(qRed(in[x])) << 24) | (qGreen(in[x]) << 16) | (qBlue(in[x]) << 8);
  }
  return pix;
}

QImage FromPix(PIX* pix) {
  PIX* rgb = pixConvertTo32(pix);
  QImage image(pixGetWidth(rgb), pixGetHeight(rgb), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const l_uint32* in = pixGetData(rgb) + static_cast<size_t>(y) * pixGetWpl(rgb);
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      out[x] = qRgb((in[x] >> 24) & 0xff, (in[x] >> 16) & 0xff, (in[x] >> 8) & 0xff);
  }
  pixDestroy(&rgb);
  return image;
}

QImage PlaceOnGround(const QImage& card, const ScanConditions& c) {
  QTransform turn;
  turn.rotate(c.turnDegrees + c.skewDegrees);
  const QRectF turned = turn.mapRect(QRectF(card.rect()));
  const int width = static_cast<int>(std::ceil(turned.width())) + c.marginLeft + c.marginRight;
  const int height = static_cast<int>(std::ceil(turned.height())) + c.marginTop + c.marginBottom;
  QImage scan(width, height, QImage::Format_RGB32);
  scan.fill(c.ground);
  QPainter painter(&scan);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(c.marginLeft + turned.width() / 2, c.marginTop + turned.height() / 2);
  painter.rotate(c.turnDegrees + c.skewDegrees);
  painter.drawImage(QPointF(-card.width() / 2.0, -card.height() / 2.0), card);
  return scan;
}

// Light falling off along a random direction, and sensor noise.
void AddLightAndNoise(QImage& scan, const ScanConditions& c, RandomSource& random) {
  const double angle = random.Uniform(0, 6.283185307179586);
  const double dx = std::cos(angle) / scan.width(), dy = std::sin(angle) / scan.height();
  for (int y = 0; y < scan.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(scan.scanLine(y));
    for (int x = 0; x < scan.width(); ++x) {
      const double along = 0.5 + 0.5 * (x * dx + y * dy);  // 0..1 across the image
      const double gain = 1.0 - c.lightFalloff * along;
      const double noise = c.noiseSigma * random.Gaussian();
      auto channel = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * gain + noise)), 0, 255); };
      row[x] = qRgb(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])));
    }
  }
}

int ClampGrey(double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); }

// Streaks down the whole height and a moiré, drawn only when asked for so
// that other scans keep their random draws.
void MarkScan(QImage& scan, const ScanConditions& c, RandomSource& random) {
  if (c.streaks <= 0 && c.moire <= 0) return;
  std::vector<double> columnShift(scan.width(), 0.0);
  for (int i = 0; i < c.streaks; ++i) {
    const int x = random.Between(0, scan.width() - 1);
    const int width = random.Between(1, 3);
    const double shift = (random.Chance(0.6) ? -1 : 1) * random.Uniform(10.0, 30.0);
    for (int dx = 0; dx < width && x + dx < scan.width(); ++dx) columnShift[x + dx] += shift;
  }
  // a fine screen beating slowly with the sensor's pitch
  const double fine = random.Uniform(3.0, 5.5), beat = random.Uniform(120.0, 260.0);
  const double a = random.Uniform(0, kPi), b = random.Uniform(0, kPi);
  for (int y = 0; y < scan.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(scan.scanLine(y));
    for (int x = 0; x < scan.width(); ++x) {
      const double screen = std::sin(2 * kPi * (x * std::cos(a) + y * std::sin(a)) / fine);
      const double envelope = 0.5 + 0.5 * std::sin(2 * kPi * (x * std::cos(b) + y * std::sin(b)) / beat);
      const double shift = columnShift[x] + c.moire * screen * envelope;
      if (shift == 0) continue;
      row[x] =
          qRgb(ClampGrey(qRed(row[x]) + shift), ClampGrey(qGreen(row[x]) + shift), ClampGrey(qBlue(row[x]) + shift));
    }
  }
}

PIX* Blur(PIX* pix, int halfWidth) {
  if (halfWidth <= 0) return pixClone(pix);
  PIX* blurred = pixBlockconv(pix, halfWidth, halfWidth);
  return blurred ? blurred : pixClone(pix);
}

PIX* JpegSoften(PIX* pix, int quality) {
  if (quality <= 0) return pixClone(pix);
  l_uint8* data = nullptr;
  size_t size = 0;
  if (pixWriteMemJpeg(&data, &size, pix, quality, 0) != 0) return pixClone(pix);
  l_int32 warnings = 0;
  PIX* softened = pixReadMemJpeg(data, size, 0, 1, &warnings, 0);
  lept_free(data);
  return softened ? softened : pixClone(pix);
}

}  // namespace

ScanConditions MakeScanConditions(bool hard, int turnDegrees, RandomSource& random) {
  ScanConditions c;
  c.turnDegrees = turnDegrees;
  const double skew = hard ? random.Uniform(0.5, 3.0) : random.Uniform(0.05, 0.9);
  c.skewDegrees = random.Chance(0.5) ? skew : -skew;
  const int base = hard ? random.Between(25, 45) : random.Between(30, 50);
  const int offset = hard ? 30 : 6;  // hard scans lay the card off centre
  c.marginLeft = base + random.Between(0, offset);
  c.marginRight = base + random.Between(0, offset);
  c.marginTop = base + random.Between(0, offset);
  c.marginBottom = base + random.Between(0, offset);
  const int ground = random.Between(6, hard ? 45 : 30);
  c.ground = QColor(ground, ground, ground + random.Between(0, 6));
  c.noiseSigma = hard ? random.Uniform(6.0, 12.0) : random.Uniform(1.5, 4.0);
  c.blurHalfWidth = hard ? random.Between(0, 1) : 0;
  c.jpegQuality = hard ? random.Between(40, 60) : (random.Chance(0.5) ? random.Between(85, 95) : 0);
  c.lightFalloff = hard ? random.Uniform(0.08, 0.22) : random.Uniform(0.0, 0.04);
  return c;
}

QImage ScanCard(const QImage& card, const ScanConditions& conditions, RandomSource& random) {
  QImage scan = PlaceOnGround(card, conditions);
  MarkScan(scan, conditions, random);
  AddLightAndNoise(scan, conditions, random);
  PIX* pix = ToPix(scan);
  if (pix) {
    PIX* blurred = Blur(pix, conditions.blurHalfWidth);
    PIX* softened = JpegSoften(blurred, conditions.jpegQuality);
    scan = FromPix(softened);
    pixDestroy(&softened);
    pixDestroy(&blurred);
    pixDestroy(&pix);
  }
  scan.setDotsPerMeterX(kDotsPerMetre);
  scan.setDotsPerMeterY(kDotsPerMetre);
  return scan;
}

}  // namespace cardgen
