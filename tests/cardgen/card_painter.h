// Drawing pieces shared by every card face: paper with its security
// pattern, the photo, and rows of labelled fields.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "tests/cardgen/card_style.h"
#include "tests/cardgen/random_source.h"

namespace cardgen {

/// Pixels per millimetre at 300 dpi.
constexpr double kDotsPerMm = 300.0 / 25.4;

struct FieldCell {
  QString label;        // printed in label ink, small
  QString value;        // printed in value ink; may be empty
  double column = 0.0;  // start of the cell as a share of the row's width
};
using FieldRow = std::vector<FieldCell>;

/// A transparent image of the card's size with painter hints set, ready to
/// be painted on; rounded corners stay transparent.
QImage NewCardImage(QSize size);

/// Fills the card with its paper colour and a faint guilloche and rosette.
void PaintPaper(QPainter& painter, QSizeF size, const CardStyle& style, RandomSource& random);

/// A passport-style photo: plain ground, head and shoulders.
void PaintPhoto(QPainter& painter, const QRectF& box, RandomSource& random);

/// Lays the rows out evenly over area, top to bottom. Each cell prints its
/// label above its value or, with inline labels, before it on the same
/// line; values too wide for their room are printed smaller.
void PaintFieldRows(QPainter& painter, const std::vector<FieldRow>& rows, const QRectF& area, const CardStyle& style,
                    bool allowInline);

/// The fields in the style's placement: the classic look by PaintFieldRows
/// (returning no boxes), the families' looks by PaintFieldLines (returning
/// the box of every printed value).
std::vector<QRectF> PaintFields(QPainter& painter, const std::vector<FieldRow>& rows, const QRectF& area,
                                const CardStyle& style, bool allowInline);

/// Text in the given font and ink with its baseline at (x, baseline).
void PaintText(QPainter& painter, const QString& text, const QFont& font, const QColor& ink, double x, double baseline);

/// The font made smaller until text fits maxWidth (never below 60 percent).
QFont FittedFont(QFont font, const QString& text, double maxWidth);

}  // namespace cardgen
