// The field layouts of the families beyond the classic one: labels above,
// on the value's line, or in a left column, with the family's label text
// and value ink.
#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "tests/cardgen/card_painter.h"
#include "tests/cardgen/card_style.h"

namespace cardgen {

/// Lays the rows out over area in style.placement (not Classic) and returns
/// the box of every printed value. Rows too wide for labels on the value's
/// line are split into one line per field; fonts shrink to fit the lines.
std::vector<QRectF> PaintFieldLines(QPainter& painter, const std::vector<FieldRow>& rows, const QRectF& area,
                                    const CardStyle& style);

}  // namespace cardgen
