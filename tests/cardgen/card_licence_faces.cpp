#include <QFontMetricsF>
#include <QPainter>

#include "tests/cardgen/card_faces.h"
#include "tests/cardgen/card_painter.h"
#include "tests/cardgen/face_ornaments.h"
#include "tests/cardgen/field_layouts.h"

namespace cardgen {
namespace {

const QSize kCardLicenceSize(qRound(85.6 * kDotsPerMm), qRound(54.0 * kDotsPerMm));

void BeginPainting(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

// The field numbers stand before their values on every card of this format:
// a family keeps its inks, faces and extras, and only a column family moves
// the numbers into a column of their own.
CardStyle NumberedFieldStyle(CardStyle style) {
  if (style.placement != LabelPlacement::Column) style.placement = LabelPlacement::Inline;
  style.labelEnding.clear();
  style.leaders = false;
  return style;
}

// The nationality sign in the upper left: white letters on a blue field.
void PaintCountrySign(QPainter& painter, const QRectF& box, const CardStyle& style) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 60, 150));
  painter.drawRoundedRect(box, 8, 8);
  QFont font = style.headerFont;
  font.setWeight(QFont::Bold);
  font.setPixelSize(qRound(box.height() * 0.5));
  const QFontMetricsF metrics(font);
  PaintText(painter, "TR", font, Qt::white, box.center().x() - metrics.horizontalAdvance("TR") / 2,
            box.center().y() + metrics.capHeight() / 2);
  painter.restore();
}

// The back's table: a heading row with the column numbers (9. category,
// 10. first issue, 11. expiry, 12. restriction codes), then one row per
// category in the card's black print, the held rows filled in value ink.
void PaintCategoryTable(QPainter& painter, const QRectF& area, const CardHolder& h, const CardStyle& style) {
  const QStringList& names = CardLicenceCategoryNames();
  const double pitch = area.height() / (names.size() + 1);
  const double columns[] = {area.left(), area.left() + area.width() * 0.2, area.left() + area.width() * 0.48,
                            area.left() + area.width() * 0.76};
  QFont value = style.valueFont;
  value.setPixelSize(qRound(pitch * 0.72));
  value = FittedFont(value, "00.00.0000", area.width() * 0.26);
  QFont label = style.labelFont;
  label.setPixelSize(qRound(pitch * 0.6));
  QFont category = value;
  category.setWeight(QFont::Bold);
  const QColor tablePrint(25, 25, 30);
  const auto baselineOf = [&](int row) { return area.top() + pitch * (row + 1) - pitch * 0.22; };

  const char* headings[] = {"9.", "10.", "11.", "12."};
  for (int c = 0; c < 4; ++c) PaintText(painter, headings[c], label, style.labelInk, columns[c], baselineOf(0));
  painter.save();
  painter.setPen(QPen(style.labelInk, 1.2));
  for (int row = 1; row <= names.size(); ++row)
    painter.drawLine(QPointF(area.left(), area.top() + pitch * row), QPointF(area.right(), area.top() + pitch * row));
  painter.restore();

  for (int row = 0; row < names.size(); ++row) {
    const double baseline = baselineOf(row + 1);
    PaintText(painter, names[row], category, tablePrint, columns[0], baseline);
    for (const CardHolder::Category& held : h.cardLicenceCategories) {
      if (held.name != names[row]) continue;
      PaintText(painter, held.issueDate, value, style.valueInk, columns[1], baseline);
      PaintText(painter, held.expiryDate, value, style.valueInk, columns[2], baseline);
      PaintText(painter, held.codes, FittedFont(value, held.codes, area.right() - columns[3]), style.valueInk,
                columns[3], baseline);
    }
  }
}

}  // namespace

QImage PaintCardLicenceFront(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kCardLicenceSize);
  QPainter painter(&card);
  BeginPainting(painter);
  const double w = card.width(), ht = card.height();
  PaintPaper(painter, card.size(), style, random);
  PaintCountrySign(painter, QRectF(40, 20, 110, 70), style);
  PaintHeading(painter, {"TÜRKİYE CUMHURİYETİ", "SÜRÜCÜ BELGESİ / DRIVING LICENCE"}, QRectF(200, 6, w - 240, 84),
               style);
  const QRectF photo(40, 112, 250, 320);
  PaintPhoto(painter, photo, random);
  PaintText(painter, "7.", style.labelFont, style.labelInk, 40, ht - 60);
  PaintSignature(painter, QPointF(90, ht - 75), ht - 75, 70, style.valueInk, random);

  QStringList categories;
  for (const CardHolder::Category& held : h.cardLicenceCategories) categories << held.name;
  const std::vector<FieldRow> rows = {
      {{"1.", h.surname, 0.0}},
      {{"2.", h.givenName, 0.0}},
      {{"3.", h.birthDate + " " + h.birthPlace, 0.0}},
      {{"4a.", h.cardLicenceIssueDate, 0.0}, {"4c.", h.cardLicenceAuthority, 0.42}},
      {{"4b.", h.cardLicenceExpiryDate, 0.0}, {"4d.", h.identityNumber, 0.42}},
      {{"5.", h.cardLicenceNumber, 0.0}},
      {{"9.", categories.join(' '), 0.0}}};
  const QRectF area(320 + style.shiftX, 100 + style.shiftY, w - 320 - 40, ht - 100 - 30);
  PaintSecondPhoto(painter, QRectF(w - 120, ht - 170, 90, 115), style);
  PaintOverprint(painter, PaintFieldLines(painter, rows, area, NumberedFieldStyle(style)), style);
  return card;
}

QImage PaintCardLicenceBack(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kCardLicenceSize);
  QPainter painter(&card);
  BeginPainting(painter);
  const double w = card.width(), ht = card.height();
  PaintPaper(painter, card.size(), style, random);
  PaintCategoryTable(painter, QRectF(40 + style.shiftX / 2, 20 + style.shiftY / 2, w * 0.78, ht - 45), h, style);
  PaintSecondPhoto(painter, QRectF(w - 150, ht - 170, 90, 115), style);
  return card;
}

}  // namespace cardgen
