#include "tests/cardgen/td1_zone.h"

namespace cardgen {
namespace {

constexpr int kLineLength = 30;

int ZoneValue(QChar c) {
  if (c.isDigit()) return c.digitValue();
  if (c >= 'A' && c <= 'Z') return c.unicode() - 'A' + 10;
  return 0;  // the filler
}

QString Padded(const QString& text, int length) { return text.left(length).leftJustified(length, '<'); }

// "DD.MM.YYYY" as YYMMDD.
QString ZoneDate(const QString& date) { return date.mid(8, 2) + date.mid(3, 2) + date.left(2); }

}  // namespace

QChar Td1CheckDigit(const QString& text) {
  static const int kWeights[] = {7, 3, 1};
  int sum = 0;
  for (int i = 0; i < text.size(); ++i) sum += ZoneValue(text[i]) * kWeights[i % 3];
  return QChar('0' + sum % 10);
}

QString ZoneName(const QString& name) {
  static const QString kTurkish = QString::fromUtf8("ÇĞİÖŞÜ");
  static const QString kLatin = "CGIOSU";
  QString zone;
  for (QChar c : name) {
    const int turkish = kTurkish.indexOf(c);
    if (turkish >= 0) zone += kLatin[turkish];
    else if (c == ' ') zone += '<';
    else zone += c;
  }
  return zone;
}

QStringList Td1Lines(const Td1Values& v) {
  const QString number = Padded(v.documentNumber, 9);
  const QString line1 = "I<TUR" + number + Td1CheckDigit(number) + Padded(v.identityNumber, 15);
  const QString birth = ZoneDate(v.birthDate), expiry = ZoneDate(v.expiryDate);
  QString line2 =
      birth + Td1CheckDigit(birth) + (v.female ? "F" : "M") + expiry + Td1CheckDigit(expiry) + "TUR" + Padded("", 11);
  const QString composite = line1.mid(5) + line2.mid(0, 7) + line2.mid(8, 7) + line2.mid(18, 11);
  line2 += Td1CheckDigit(composite);
  const QString line3 = Padded(ZoneName(v.surname) + "<<" + ZoneName(v.givenNames), kLineLength);
  return {line1, line2, line3};
}

}  // namespace cardgen
