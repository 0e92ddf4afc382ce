#include <QFontMetricsF>
#include <QPainter>

#include "tests/cardgen/card_faces.h"
#include "tests/cardgen/card_painter.h"
#include "tests/cardgen/face_ornaments.h"

namespace cardgen {
namespace {

const QSize kLicenceSize(qRound(85.6 * kDotsPerMm), qRound(54.0 * kDotsPerMm));

void BeginPainting(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

// The class letter alone in its framed box, large and black.
void PaintClassBox(QPainter& painter, const QRectF& box, const QString& licenceClass, const CardStyle& style) {
  painter.save();
  painter.setPen(QPen(style.labelInk, 2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  QFont caption = style.labelFont;
  PaintText(painter, "Sınıfı / Class", caption, style.labelInk, box.left() + 10,
            box.top() + QFontMetricsF(caption).ascent() + 6);
  QFont letter = style.valueFont;
  letter.setWeight(QFont::Bold);
  letter.setPixelSize(qRound(box.height() * 0.62));
  letter = FittedFont(letter, licenceClass, box.width() - 30);
  const QFontMetricsF metrics(letter);
  const double x = box.center().x() - metrics.horizontalAdvance(licenceClass) / 2;
  const double baseline = box.bottom() - (box.height() - metrics.capHeight()) / 2 + 12;
  PaintText(painter, licenceClass, letter, style.valueInk, x, baseline);
  painter.restore();
}

}  // namespace

QImage PaintLicenceFront(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kLicenceSize);
  QPainter painter(&card);
  BeginPainting(painter);
  const double w = card.width(), ht = card.height();
  PaintPaper(painter, card.size(), style, random);
  PaintHeading(painter, {"TÜRKİYE CUMHURİYETİ", "SÜRÜCÜ BELGESİ / DRIVING LICENCE"}, QRectF(330, 4, w - 360, 80),
               style);
  PaintEmblem(painter, QRectF(90, 12, 180, 80), style);
  const QRectF photo(55, 108, 250, 300);
  PaintPhoto(painter, photo, random);
  PaintClassBox(painter, QRectF(55, 424, 250, ht - 424 - 30), h.licenceClass, style);

  const std::vector<FieldRow> rows = {{{"Adı / Name", h.givenName, 0.0}},
                                      {{"Soyadı / Surname", h.surname, 0.0}},
                                      {{"Ver. İl İlçe / Issued at Province County", h.licencePlace, 0.0}},
                                      {{"Belge No / Licence Number", h.licenceNumber, 0.0}},
                                      {{"Ver. Tarihi / Date of Issue", h.licenceIssueDate, 0.0}},
                                      {{"Kullandığı Cihaz ve Protezler / Devices", h.devices, 0.0}}};
  const QRectF area(400 + style.shiftX, 104 + style.shiftY, w - 400 - 115, ht - 104 - 55);
  PaintSecondPhoto(painter, QRectF(w - 105, ht - 200, 90, 115), style);
  PaintOverprint(painter, PaintFields(painter, rows, area, style, false), style);
  return card;
}

QImage PaintLicenceBack(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kLicenceSize);
  QPainter painter(&card);
  BeginPainting(painter);
  const double w = card.width(), ht = card.height();
  PaintPaper(painter, card.size(), style, random);

  const std::vector<FieldRow> rows = {
      {{"T.C. Kimlik No", h.identityNumber, 0.0}},
      {{"İli - İlçesi", h.licenceHome, 0.0}},
      {{"Mahalle - Köy", h.neighbourhood, 0.0}},
      {{"Cilt", h.volume, 0.0}, {"Sayfa", h.familyOrder, 0.25}, {"Kütük", h.order, 0.5}},
      {{"Baba Adı", h.fatherName, 0.0}, {"Ana Adı", h.motherName, 0.4}},
      {{"Doğum Yeri - Tarihi", h.licenceBirth, 0.0}},
      {{"Kan Grubu", h.bloodGroup, 0.0}, {"Düzenleyen", h.issuer, 0.4}}};
  const QRectF area(50 + style.shiftX, 20 + style.shiftY, w * 0.68, ht - 50);
  PaintSecondPhoto(painter, QRectF(w * 0.76, 40, 160, 200), style);
  PaintOverprint(painter, PaintFields(painter, rows, area, style, true), style);
  PaintSealAndSignature(painter, QPointF(w * 0.84, ht * 0.66), 80, style, random);
  return card;
}

}  // namespace cardgen
