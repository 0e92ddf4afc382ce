// Printed ornaments outside the fields: headings, emblem, seal, signature.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "tests/cardgen/card_style.h"
#include "tests/cardgen/random_source.h"

namespace cardgen {

/// Heading lines centred in box, in label ink.
void PaintHeading(QPainter& painter, const QStringList& lines, const QRectF& box, const CardStyle& style);

/// The crescent and star emblem in label ink.
void PaintEmblem(QPainter& painter, const QRectF& box, const CardStyle& style);

/// A round office seal with a hand signature across it, both in label ink.
void PaintSealAndSignature(QPainter& painter, QPointF centre, double radius, const CardStyle& style,
                           RandomSource& random);

/// A hand signature of seven strokes from `start`, each 0.2 to 0.4 times
/// `size` wide, wavering within half `size` about the line y = `midline`.
void PaintSignature(QPainter& painter, QPointF start, double midline, double size, const QColor& ink,
                    RandomSource& random);

/// The gold contact plate of a chip card.
void PaintChip(QPainter& painter, const QRectF& box);

/// A faint small copy of the holder's photo in box, printed under the
/// fields, when the style asks for one.
void PaintSecondPhoto(QPainter& painter, const QRectF& box, const CardStyle& style);

/// Office stamps with signatures struck across one or two of the printed
/// values, when the style asks for them.
void PaintOverprint(QPainter& painter, const std::vector<QRectF>& valueBoxes, const CardStyle& style);

}  // namespace cardgen
