#include "tests/cardgen/truth_fields.h"

#include <QStringList>

namespace cardgen {
namespace {

TruthField Field(const char* label, const QString& value) { return TruthField{label, value.toStdString()}; }

}  // namespace

QString LettersOnly(const QString& value) {
  QString out;
  for (QChar c : value)
    if (c.isLetter()) out += c;
  return out;
}

QString WithoutBlanks(const QString& value) {
  QString out = value;
  out.remove(QChar(' '));
  return out;
}

QString WordsOfTwoLetters(const QString& value) {
  QString out;
  for (const QString& word : value.split(' ', Qt::SkipEmptyParts))
    if (LettersOnly(word).size() > 1) out += word + " ";
  return out;
}

std::vector<TruthField> IdFrontTruth(const CardHolder& h) {
  return {Field("SERİ / ", h.serial),
          Field("NO. / ", h.documentNumber),
          Field("T.C KİMLİK NO / ", h.identityNumber),
          Field("SOYADI / ", h.surname),
          Field("ADI / ", h.givenName),
          Field("BABA ADI / ", LettersOnly(h.fatherName)),
          Field("ANA ADI / ", h.motherName),
          Field("DOĞUM YERİ / ", h.birthPlace),
          Field("DOĞUM TARİHİ / ", h.birthDate)};
}

std::vector<TruthField> IdBackTruth(const CardHolder& h) {
  return {Field("MEDENİ / ", h.maritalStatus),        Field("DİNİ / ", h.religion),
          Field("İL / ", LettersOnly(h.province)),    Field("İLÇE / ", WithoutBlanks(h.district)),
          Field("MAHALLE-KÖY / ", h.neighbourhood),   Field("CİLT NO / ", WithoutBlanks(h.volume)),
          Field("AİLE SIRA NO / ", h.familyOrder),    Field("SIRA NO / ", h.order),
          Field("VERİLDİĞİ YER / ", h.issuePlace),    Field("VERİLİŞ NEDENİ / ", h.issueReason),
          Field("KAYIT NO / ", h.registrationNumber), Field("VERİLİŞ TARİHİ / ", h.idIssueDate)};
}

std::vector<TruthField> LicenceFrontTruth(const CardHolder& h) {
  return {Field("ADI-NAME / ", h.givenName), Field("SOYADI-SURNAME / ", h.surname),
          Field("VER. İL İLÇE ISSUED AT PROVINCE COUNTY / ", h.licencePlace),
          Field("BELGE NO-LICENCE NUMBER / ", h.licenceNumber),
          Field("VER. TARIH - DATE OF ISSUE / ", h.licenceIssueDate),
          Field("KULLANDIĞI CiHAZ VE PROTEZLER / ", h.devices),
          // the reader keeps the class's first character only ("A2" reads as "A")
          Field("SINIF-CLASS / ", h.licenceClass.left(1))};
}

std::vector<TruthField> LicenceBackTruth(const CardHolder& h) {
  return {Field("İL-İLÇE / ", WordsOfTwoLetters(h.licenceHome)),
          Field("MAHALLE-KÖY / ", h.neighbourhood),
          Field("CİLT / ", h.volume),
          Field("SAYFA / ", h.familyOrder),
          Field("KÜTÜK / ", h.order),
          Field("BABA ADI / ", h.fatherName),
          Field("ANA ADI / ", h.motherName),
          Field("DOĞUM YERİ-TARİHİ / ", WithoutBlanks(h.licenceBirth)),
          Field("KAN GRUBU / ", WithoutBlanks(h.bloodGroup)),
          Field("DüZENLEYEN / ", h.issuer),
          Field("TC Kimlik No / ", h.identityNumber)};
}

std::vector<TruthField> ChipIdFrontTruth(const CardHolder& h) {
  return {Field("T.C. KİMLİK NO / ", h.identityNumber),
          Field("SOYADI / ", h.surname),
          Field("ADI / ", h.givenName),
          Field("DOĞUM TARİHİ / ", h.birthDate),
          Field("CİNSİYET / ", h.chipGender),
          Field("SERİ NO / ", h.chipDocumentNumber),
          Field("SON GEÇERLİLİK / ", h.chipExpiryDate),
          Field("UYRUĞU / ", h.chipNationality)};
}

std::vector<TruthField> ChipIdBackTruth(const CardHolder& h) {
  std::vector<TruthField> truth = {Field("ANNE ADI / ", h.motherName), Field("BABA ADI / ", h.fatherName),
                                   Field("VEREN MAKAM / ", h.chipIssuedBy)};
  for (int line = 0; line < h.chipZone.size(); ++line)
    truth.push_back({"MRZ " + std::to_string(line + 1) + " / ", h.chipZone[line].toStdString()});
  // Every generated zone passes its checks.
  truth.push_back(Field("MRZ DURUMU / ", "GEÇERLİ"));
  return truth;
}

std::vector<TruthField> CardLicenceFrontTruth(const CardHolder& h) {
  QStringList held;
  for (const CardHolder::Category& category : h.cardLicenceCategories) held << category.name;
  return {Field("SOYADI-SURNAME / ", h.surname),
          Field("ADI-NAME / ", h.givenName),
          Field("DOĞUM TARİHİ-DATE OF BIRTH / ", h.birthDate),
          Field("DOĞUM YERİ-PLACE OF BIRTH / ", h.birthPlace),
          Field("VERİLİŞ TARİHİ-DATE OF ISSUE / ", h.cardLicenceIssueDate),
          Field("GEÇERLİLİK TARİHİ-DATE OF EXPIRY / ", h.cardLicenceExpiryDate),
          Field("VEREN MAKAM-ISSUING AUTHORITY / ", h.cardLicenceAuthority),
          Field("T.C. KİMLİK NO-IDENTITY NUMBER / ", h.identityNumber),
          Field("BELGE NO-LICENCE NUMBER / ", h.cardLicenceNumber),
          Field("SINIFLAR-CATEGORIES / ", held.join(' '))};
}

std::vector<TruthField> CardLicenceBackTruth(const CardHolder& h) {
  std::vector<TruthField> truth;
  for (const QString& name : CardLicenceCategoryNames()) {
    QString value;
    for (const CardHolder::Category& category : h.cardLicenceCategories) {
      if (category.name != name) continue;
      value = category.issueDate + " " + category.expiryDate;
      if (!category.codes.isEmpty()) value += " " + category.codes;
    }
    truth.push_back({"SINIF " + name.toStdString() + "-CATEGORY " + name.toStdString() + " / ", value.toStdString()});
  }
  return truth;
}

}  // namespace cardgen
