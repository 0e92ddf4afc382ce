// The person and documents behind one generated card, every value in the
// form the card prints it (upper-case Turkish, dates as dd.mm.yyyy).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace cardgen {

struct CardHolder {
  bool female = false;

  // identity card, front
  QString serial;          // letter and two digits, e.g. "A12"
  QString documentNumber;  // six digits
  QString identityNumber;  // eleven digits, valid check digits
  QString surname;
  QString givenName;   // one or two words
  QString fatherName;  // one word
  QString motherName;  // one word
  QString birthPlace;
  QString birthDate;

  // identity card, back
  QString maritalStatus;
  QString religion;
  QString province;  // where the holder is registered
  QString district;
  QString neighbourhood;
  QString volume;  // register numbers: volume, family order, order
  QString familyOrder;
  QString order;
  QString issuePlace;
  QString issueReason;
  QString registrationNumber;
  QString idIssueDate;

  // driving licence
  QString licencePlace;  // as printed, e.g. "İSTANBUL/KADIKÖY"
  QString licenceNumber;
  QString licenceIssueDate;
  QString devices;       // may be empty
  QString licenceClass;  // "B", "A2", ...
  QString bloodGroup;    // as printed, e.g. "A RH+" or "0RH-"
  QString issuer;        // issuing office code
  QString licenceHome;   // back: province and district as printed
  QString licenceBirth;  // back: place and date of birth as printed

  // chip identity card, with the names, numbers and birth date above
  QString chipDocumentNumber;  // letters and digits, nine
  QString chipExpiryDate;
  QString chipGender;       // as printed: "K/F" or "E/M"
  QString chipNationality;  // as printed: "T.C./TUR"
  QString chipIssuedBy;
  QStringList chipZone;  // the three lines of the machine-readable zone

  // card-format driving licence, with the names, numbers and birth data above
  QString cardLicenceIssueDate;   // 4a.
  QString cardLicenceExpiryDate;  // 4b.
  QString cardLicenceAuthority;   // 4c., province and district as printed
  QString cardLicenceNumber;      // 5.
  struct Category {
    QString name;       // "B", "C1E", ...
    QString issueDate;  // 10.
    QString expiryDate; // 11.
    QString codes;      // 12., restriction codes joined by blanks; may be empty
  };
  std::vector<Category> cardLicenceCategories;  // the held ones, in the card's table order
};

/// Every category of the card-format licence's table, in printed order.
const QStringList& CardLicenceCategoryNames();

/// The holder of the card with this seed; both sides of one seed show the
/// same person.
CardHolder MakeCardHolder(uint64_t seed);

}  // namespace cardgen
