#include <QFontMetricsF>
#include <QPainter>

#include "tests/cardgen/card_faces.h"
#include "tests/cardgen/card_painter.h"
#include "tests/cardgen/face_ornaments.h"

namespace cardgen {
namespace {

const QSize kChipCardSize(qRound(85.6 * kDotsPerMm), qRound(54.0 * kDotsPerMm));

// The zone's print: OCR-B at ten characters to the inch, six lines to the
// inch, the last line's baseline about 5 mm above the card's lower edge.
constexpr double kZonePitchMm = 2.54;
constexpr double kZoneLinePitchMm = 4.23;
constexpr double kZoneCapHeightMm = 2.3;
constexpr double kZoneBottomMm = 5.0;

QFont ZoneFont() {
  QFont font("OCR B");
  font.setStyleHint(QFont::TypeWriter);  // a monospace face if OCR-B is missing
  font.setPixelSize(40);
  const double capHeight = QFontMetricsF(font).capHeight();
  font.setPixelSize(qRound(40 * kZoneCapHeightMm * kDotsPerMm / capHeight));
  return font;
}

// Every character at its place in the pitch, as the card printer sets it.
void PaintZone(QPainter& painter, const QStringList& lines, QSizeF card, const CardStyle& style) {
  const QFont font = ZoneFont();
  const QFontMetricsF metrics(font);
  const double pitch = kZonePitchMm * kDotsPerMm;
  const double left = (card.width() - 30 * pitch) / 2 + style.shiftX / 3;
  double baseline = card.height() - kZoneBottomMm * kDotsPerMm - (lines.size() - 1) * kZoneLinePitchMm * kDotsPerMm;
  for (const QString& line : lines) {
    for (int i = 0; i < line.size(); ++i) {
      const double centring = (pitch - metrics.horizontalAdvance(line[i])) / 2;
      PaintText(painter, line[i], font, style.valueInk, left + i * pitch + centring, baseline);
    }
    baseline += kZoneLinePitchMm * kDotsPerMm;
  }
}

}  // namespace

QImage PaintChipIdFront(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kChipCardSize);
  QPainter painter(&card);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const double w = card.width(), ht = card.height();
  PaintPaper(painter, card.size(), style, random);
  PaintHeading(painter, {"TÜRKİYE CUMHURİYETİ KİMLİK KARTI", "REPUBLIC OF TURKEY IDENTITY CARD"},
               QRectF(300, 8, w - 330, 80), style);
  PaintEmblem(painter, QRectF(w - 120, 100, 90, 90), style);
  PaintChip(painter, QRectF(60, 18, 110, 82));
  const QRectF photo(40, 112, 230, 290);
  PaintPhoto(painter, photo, random);
  PaintSignature(painter, QPointF(60, ht - 80), ht - 80, 60, style.valueInk, random);

  const std::vector<FieldRow> rows = {
      {{"T.C. Kimlik No / TR Identity No", h.identityNumber, 0.0}},
      {{"Soyadı / Surname", h.surname, 0.0}},
      {{"Adı / Given Name(s)", h.givenName, 0.0}},
      {{"Doğum Tarihi / Date of Birth", h.birthDate, 0.0}, {"Cinsiyet / Gender", h.chipGender, 0.6}},
      {{"Seri No / Document No", h.chipDocumentNumber, 0.0}, {"Son Geçerlilik / Valid Until", h.chipExpiryDate, 0.6}},
      {{"Uyruğu / Nationality", h.chipNationality, 0.0}}};
  const QRectF area(300 + style.shiftX, 96 + style.shiftY, w - 300 - 140, ht - 96 - 30);
  PaintSecondPhoto(painter, QRectF(w - 120, ht - 170, 90, 115), style);
  PaintOverprint(painter, PaintFields(painter, rows, area, style, false), style);
  return card;
}

QImage PaintChipIdBack(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kChipCardSize);
  QPainter painter(&card);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const double w = card.width();
  PaintPaper(painter, card.size(), style, random);

  const std::vector<FieldRow> rows = {{{"Anne Adı / Mother's Name", h.motherName, 0.0}},
                                      {{"Baba Adı / Father's Name", h.fatherName, 0.0}},
                                      {{"Veren Makam / Issued By", h.chipIssuedBy, 0.0}}};
  const QRectF area(45 + style.shiftX, 30 + style.shiftY, w * 0.62, 330);
  PaintSecondPhoto(painter, QRectF(w * 0.74, 40, 150, 190), style);
  PaintFields(painter, rows, area, style, false);
  PaintZone(painter, h.chipZone, card.size(), style);
  return card;
}

}  // namespace cardgen
