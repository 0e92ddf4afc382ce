// The machine-readable zone of a card of bank-card size (ICAO 9303 TD1),
// composed from the values the card prints: three lines of 30 characters
// "A"-"Z", "0"-"9" and the filler "<", every check digit by the weights 7,
// 3, 1. Written from the published rules, independent of any reader.
#pragma once

#include <QString>
#include <QStringList>

namespace cardgen {

struct Td1Values {
  QString documentNumber;  // up to nine letters and digits
  QString identityNumber;  // the optional data of line 1
  QString birthDate;       // "DD.MM.YYYY"
  bool female = false;
  QString expiryDate;  // "DD.MM.YYYY"
  QString surname;     // as printed, Turkish letters allowed
  QString givenNames;  // as printed, words separated by blanks
};

/// The check digit over text of zone characters, "0" to "9".
QChar Td1CheckDigit(const QString& text);

/// A printed name in zone characters: Turkish letters by their Latin
/// letter (Ç C, Ğ G, İ I, Ö O, Ş S, Ü U), blanks as fillers.
QString ZoneName(const QString& name);

/// The three lines of a Turkish chip identity card's zone: document code
/// "I<", issuing state and nationality "TUR".
QStringList Td1Lines(const Td1Values& values);

}  // namespace cardgen
