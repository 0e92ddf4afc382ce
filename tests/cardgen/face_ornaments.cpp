#include "tests/cardgen/face_ornaments.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "tests/cardgen/card_painter.h"

namespace cardgen {

void PaintHeading(QPainter& painter, const QStringList& lines, const QRectF& box, const CardStyle& style) {
  if (lines.isEmpty()) return;
  const double pitch = box.height() / lines.size();
  for (int i = 0; i < lines.size(); ++i) {
    const QFont font = FittedFont(style.headerFont, lines[i], box.width());
    const QFontMetricsF metrics(font);
    const double x = box.left() + (box.width() - metrics.horizontalAdvance(lines[i])) / 2;
    const double baseline = box.top() + pitch * i + (pitch + metrics.ascent() - metrics.descent()) / 2;
    PaintText(painter, lines[i], font, style.labelInk, x, baseline);
  }
}

void PaintEmblem(QPainter& painter, const QRectF& box, const CardStyle& style) {
  painter.save();
  const double side = std::min(box.width(), box.height());
  const QRectF disc(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  QPainterPath crescent;
  crescent.addEllipse(disc.adjusted(side * 0.15, side * 0.15, -side * 0.15, -side * 0.15));
  QPainterPath bite;
  bite.addEllipse(disc.adjusted(side * 0.3, side * 0.22, -side * 0.08, -side * 0.22));
  painter.setPen(Qt::NoPen);
  painter.setBrush(style.labelInk);
  painter.drawEllipse(disc);
  painter.setBrush(style.paper);
  painter.drawPath(crescent.subtracted(bite));
  painter.restore();
}

void PaintSealAndSignature(QPainter& painter, QPointF centre, double radius, const CardStyle& style,
                           RandomSource& random) {
  painter.save();
  QColor ink = style.labelInk;
  ink.setAlpha(170);
  painter.setPen(QPen(ink, 3.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
  painter.drawEllipse(centre, radius * 0.72, radius * 0.72);
  PaintSignature(painter, QPointF(centre.x() - radius * 1.1, centre.y() + radius * random.Uniform(-0.2, 0.3)),
                 centre.y(), radius, ink, random);
  painter.restore();
}

void PaintSignature(QPainter& painter, QPointF start, double midline, double size, const QColor& ink,
                    RandomSource& random) {
  QPainterPath signature;
  QPointF p = start;
  signature.moveTo(p);
  for (int i = 0; i < 7; ++i) {
    const QPointF next(p.x() + size * random.Uniform(0.2, 0.4), midline + size * random.Uniform(-0.5, 0.5));
    signature.quadTo(QPointF((p.x() + next.x()) / 2, next.y() - size * random.Uniform(-0.6, 0.6)), next);
    p = next;
  }
  painter.save();
  painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(signature);
  painter.restore();
}

void PaintChip(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setPen(QPen(QColor(120, 95, 40), 2.0));
  painter.setBrush(QColor(214, 178, 92));
  painter.drawRoundedRect(box, box.width() * 0.12, box.width() * 0.12);
  // the contact pads' divisions
  const double cx = box.center().x(), pad = box.height() / 3;
  painter.drawLine(QPointF(cx, box.top()), QPointF(cx, box.bottom()));
  for (int i = 1; i < 3; ++i)
    painter.drawLine(QPointF(box.left(), box.top() + pad * i), QPointF(box.right(), box.top() + pad * i));
  painter.drawRect(QRectF(cx - box.width() * 0.15, box.center().y() - pad * 0.7, box.width() * 0.3, pad * 1.4));
  painter.restore();
}

void PaintSecondPhoto(QPainter& painter, const QRectF& box, const CardStyle& style) {
  if (!style.secondPhoto) return;
  RandomSource random(MixSeed(style.extrasSeed, 4));
  painter.save();
  painter.setOpacity(random.Uniform(0.2, 0.4));
  PaintPhoto(painter, box, random);
  painter.restore();
}

void PaintOverprint(QPainter& painter, const std::vector<QRectF>& valueBoxes, const CardStyle& style) {
  if (!style.overprint || valueBoxes.empty()) return;
  RandomSource random(MixSeed(style.extrasSeed, 5));
  static const std::vector<QColor> stampInks = {QColor(90, 40, 150), QColor(40, 60, 170), QColor(190, 40, 60),
                                                QColor(60, 60, 70)};
  CardStyle stamp = style;
  stamp.labelInk = random.Pick(stampInks);
  const int stamps = random.Between(1, 2);
  for (int i = 0; i < stamps; ++i) {
    const QRectF& value = random.Pick(valueBoxes);
    const QPointF centre(value.right() - value.width() * random.Uniform(0.0, 0.5), value.center().y());
    PaintSealAndSignature(painter, centre, random.Uniform(45.0, 75.0), stamp, random);
  }
}

}  // namespace cardgen
