#include "tests/cardgen/card_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "tests/cardgen/field_layouts.h"

namespace cardgen {
namespace {

constexpr double kPi = 3.14159265358979;

void PaintGuilloche(QPainter& painter, QSizeF size, const CardStyle& style, RandomSource& random) {
  QPen pen(style.pattern, random.Uniform(0.8, 1.6));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // the classic count is drawn first, so that the classic look stays as it was
  const int waves = static_cast<int>(std::lround(random.Between(14, 26) * style.guillocheDensity));
  const double amplitude = random.Uniform(10.0, 26.0);
  const double period = random.Uniform(80.0, 180.0);
  const double spacing = size.height() / waves;
  for (int i = 0; i <= waves; ++i) {
    QPainterPath path;
    const double phase = i * random.Uniform(0.3, 0.7);
    for (double x = 0; x <= size.width(); x += 4.0) {
      const double y = i * spacing + amplitude * std::sin(2 * kPi * x / period + phase);
      if (x == 0) path.moveTo(x, y);
      else path.lineTo(x, y);
    }
    painter.drawPath(path);
  }
  // a rosette of overlapping loops
  const QPointF centre(size.width() * random.Uniform(0.35, 0.65), size.height() * random.Uniform(0.35, 0.65));
  const double big = std::min(size.width(), size.height()) * random.Uniform(0.22, 0.34);
  const double small = big * random.Uniform(0.25, 0.45);
  const int lobes = random.Between(9, 17);
  QPainterPath rosette;
  for (int step = 0; step <= 720; ++step) {
    const double t = 2 * kPi * step / 720.0;
    const double r = big - small * std::cos(lobes * t);
    const QPointF p(centre.x() + r * std::cos(t), centre.y() + r * std::sin(t));
    if (step == 0) rosette.moveTo(p);
    else rosette.lineTo(p);
  }
  painter.drawPath(rosette);
}

double TextWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// One cell at x with its value baseline at valueBaseline; returns the cell's
// right edge.
double PaintCell(QPainter& painter, const FieldCell& cell, double x, double valueBaseline, double right,
                 const CardStyle& style, bool inlineLabel) {
  const QFont labelFont = FittedFont(style.labelFont, cell.label, right - x);
  const QFontMetricsF labelMetrics(labelFont);
  const QFontMetricsF valueMetrics(style.valueFont);
  if (inlineLabel) {
    PaintText(painter, cell.label, labelFont, style.labelInk, x, valueBaseline);
    const double valueX = x + TextWidth(labelFont, cell.label) + labelMetrics.averageCharWidth() * 1.5;
    const QFont font = FittedFont(style.valueFont, cell.value, right - valueX);
    PaintText(painter, cell.value, font, style.valueInk, valueX, valueBaseline);
    return valueX + TextWidth(font, cell.value);
  }
  const double labelBaseline = valueBaseline - valueMetrics.ascent() - labelMetrics.descent() - 4.0;
  PaintText(painter, cell.label, labelFont, style.labelInk, x, labelBaseline);
  const QFont font = FittedFont(style.valueFont, cell.value, right - x);
  PaintText(painter, cell.value, font, style.valueInk, x, valueBaseline);
  return x + std::max(TextWidth(font, cell.value), TextWidth(labelFont, cell.label));
}

bool RowFitsInline(const FieldRow& row, double width, const CardStyle& style) {
  double total = 0;
  for (const FieldCell& cell : row)
    total += TextWidth(style.labelFont, cell.label) + TextWidth(style.valueFont, cell.value) + 60.0;
  return total <= width;
}

}  // namespace

QImage NewCardImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void PaintPaper(QPainter& painter, QSizeF size, const CardStyle& style, RandomSource& random) {
  painter.save();
  QPainterPath outline;
  const double radius = random.Uniform(2.5, 3.5) * kDotsPerMm;
  outline.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
  painter.fillPath(outline, style.paper);
  painter.setClipPath(outline);
  PaintGuilloche(painter, size, style, random);
  painter.restore();
}

void PaintPhoto(QPainter& painter, const QRectF& box, RandomSource& random) {
  painter.save();
  painter.setClipRect(box);
  const int ground = random.Between(150, 215);
  QLinearGradient backdrop(box.topLeft(), box.bottomLeft());
  backdrop.setColorAt(0, QColor(ground, ground, std::min(255, ground + 20)));
  backdrop.setColorAt(1, QColor(ground - 30, ground - 30, ground - 15));
  painter.fillRect(box, backdrop);
  painter.setPen(Qt::NoPen);
  const int tone = random.Between(40, 140);
  painter.setBrush(QColor(tone, tone - 10 > 0 ? tone - 10 : 0, std::max(0, tone - 20)));  // clothes
  const double w = box.width(), h = box.height();
  painter.drawEllipse(QRectF(box.left() + w * 0.08, box.top() + h * 0.68, w * 0.84, h * 0.7));
  const int skin = random.Between(170, 225);
  painter.setBrush(QColor(skin, skin - 35, skin - 70));  // face
  painter.drawEllipse(QRectF(box.left() + w * 0.3, box.top() + h * 0.2, w * 0.4, h * 0.5));
  const int hair = random.Between(20, 90);
  painter.setBrush(QColor(hair, hair - hair / 4, hair / 2));
  painter.drawChord(QRectF(box.left() + w * 0.28, box.top() + h * 0.15, w * 0.44, h * 0.36), 0, 180 * 16);
  painter.restore();
}

void PaintFieldRows(QPainter& painter, const std::vector<FieldRow>& rows, const QRectF& area, const CardStyle& style,
                    bool allowInline) {
  if (rows.empty()) return;
  const QFontMetricsF valueMetrics(style.valueFont);
  const double pitch = area.height() / rows.size();
  for (size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    const bool inlineLabels = allowInline && style.inlineLabels && RowFitsInline(row, area.width(), style);
    // the value sits in the lower part of its row, the stacked label above it
    const double baseline = area.top() + pitch * (i + 1) - valueMetrics.descent() - pitch * 0.12;
    double cursor = area.left();
    for (const FieldCell& cell : row) {
      const double x = std::max(area.left() + cell.column * area.width(), cursor);
      cursor = PaintCell(painter, cell, x, baseline, area.right(), style, inlineLabels) +
               valueMetrics.averageCharWidth() * 2.0;
    }
  }
}

std::vector<QRectF> PaintFields(QPainter& painter, const std::vector<FieldRow>& rows, const QRectF& area,
                                const CardStyle& style, bool allowInline) {
  if (style.placement != LabelPlacement::Classic) return PaintFieldLines(painter, rows, area, style);
  PaintFieldRows(painter, rows, area, style, allowInline);
  return {};
}

void PaintText(QPainter& painter, const QString& text, const QFont& font, const QColor& ink, double x,
               double baseline) {
  if (text.isEmpty()) return;
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QPointF(x, baseline), text);
}

QFont FittedFont(QFont font, const QString& text, double maxWidth) {
  const int original = font.pixelSize();
  while (font.pixelSize() > original * 6 / 10 && TextWidth(font, text) > maxWidth)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace cardgen
