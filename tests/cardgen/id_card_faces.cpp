#include <QPainter>

#include "tests/cardgen/card_faces.h"
#include "tests/cardgen/card_painter.h"
#include "tests/cardgen/face_ornaments.h"

namespace cardgen {
namespace {

const QSize kIdCardSize(qRound(54.0 * kDotsPerMm), qRound(85.6 * kDotsPerMm));

void BeginPainting(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace

QImage PaintIdFront(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kIdCardSize);
  QPainter painter(&card);
  BeginPainting(painter);
  const double w = card.width(), third = card.height() / 3.0;
  PaintPaper(painter, card.size(), style, random);
  PaintHeading(painter, {"TÜRKİYE CUMHURİYETİ", "NÜFUS CÜZDANI"}, QRectF(20, 12, w - 40, 88), style);
  const QRectF photo(w - 40 - 185, 108, 185, third - 118);
  PaintPhoto(painter, photo, random);
  PaintEmblem(painter, QRectF(40, 140, photo.left() - 80, third - 180), style);

  const std::vector<FieldRow> rows = {{{"Seri", h.serial, 0.0}, {"No", h.documentNumber, 0.3}},
                                      {{"T.C. Kimlik No", h.identityNumber, 0.0}},
                                      {{"Soyadı", h.surname, 0.0}},
                                      {{"Adı", h.givenName, 0.0}},
                                      {{"Baba Adı", h.fatherName, 0.0}},
                                      {{"Ana Adı", h.motherName, 0.0}},
                                      {{"Doğum Yeri", h.birthPlace, 0.0}, {"Doğum Tarihi", h.birthDate, 0.5}}};
  const QRectF area(75 + style.shiftX, third + 14 + style.shiftY, w - 75 - 30, card.height() - third - 40);
  PaintSecondPhoto(painter, QRectF(w - 30 - 130, card.height() - 40 - 170, 130, 170), style);
  PaintOverprint(painter, PaintFields(painter, rows, area, style, true), style);
  return card;
}

QImage PaintIdBack(const CardHolder& h, const CardStyle& style, RandomSource& random) {
  QImage card = NewCardImage(kIdCardSize);
  QPainter painter(&card);
  BeginPainting(painter);
  const double w = card.width(), h3 = card.height() / 3.0;
  PaintPaper(painter, card.size(), style, random);

  const std::vector<FieldRow> rows = {
      {{"Medeni Hali", h.maritalStatus, 0.0}, {"Dini", h.religion, 0.5}},
      {{"İli", h.province, 0.0}, {"İlçesi", h.district, 0.5}},
      {{"Mahalle-Köy", h.neighbourhood, 0.0}},
      {{"Cilt No", h.volume, 0.0}, {"Aile Sıra No", h.familyOrder, 0.33}, {"Sıra No", h.order, 0.7}},
      {{"Verildiği Yer", h.issuePlace, 0.0}, {"Veriliş Nedeni", h.issueReason, 0.5}},
      {{"Kayıt No", h.registrationNumber, 0.0}, {"Veriliş Tarihi", h.idIssueDate, 0.42}}};
  const QRectF area(40 + style.shiftX, 28 + style.shiftY, w - 40 - 25, 2 * h3 - 50);
  PaintSecondPhoto(painter, QRectF(30, 2 * h3 + 40, 150, 190), style);
  PaintOverprint(painter, PaintFields(painter, rows, area, style, true), style);

  PaintHeading(painter, {"NÜFUS MÜDÜRÜ"}, QRectF(w * 0.35, 2 * h3 + 20, w * 0.6, 50), style);
  PaintSealAndSignature(painter, QPointF(w * 0.65, 2 * h3 + 175), 85, style, random);
  return card;
}

}  // namespace cardgen
