#include "tests/cardgen/card_holder.h"

#include <algorithm>
#include <vector>

#include "tests/cardgen/identity_number.h"
#include "tests/cardgen/random_source.h"
#include "tests/cardgen/td1_zone.h"

namespace cardgen {
namespace {

using Names = std::vector<QString>;

const Names& FemaleNames() {
  static const Names names = {"AYŞE",   "FATMA",   "EMİNE", "HATİCE", "ZEYNEP", "ELİF",    "MERVE",   "ŞEYMA",
                              "GÜLŞEN", "ÖZLEM",   "DİLEK", "SEVGİ",  "GÜLAY",  "NESRİN",  "SÜHEYLA", "ÇİĞDEM",
                              "GÖNÜL",  "BÜŞRA",   "İPEK",  "İREM",   "ŞÜKRAN", "NURCAN",  "HÜLYA",   "YEŞİM",
                              "DÖNDÜ",  "GÜLSÜM",  "SİBEL", "TÜLAY",  "ÖZGE",   "EBRU",    "FİLİZ",   "MÜNEVVER",
                              "ŞERİFE", "HÜSNİYE", "KÜBRA", "TUĞBA",  "BİRGÜL", "ÜMMÜHAN", "SEÇİL",   "ASLI"};
  return names;
}

const Names& MaleNames() {
  static const Names names = {"MEHMET",  "MUSTAFA", "AHMET",    "ALİ",    "HÜSEYİN", "HASAN", "İBRAHİM",  "İSMAİL",
                              "OSMAN",   "YUSUF",   "MURAT",    "ÖMER",   "RAMAZAN", "HALİL", "SÜLEYMAN", "ABDULLAH",
                              "MAHMUT",  "RECEP",   "SALİH",    "FATİH",  "KADİR",   "EMRE",  "ŞÜKRÜ",    "GÖKHAN",
                              "ERDOĞAN", "ÖZGÜR",   "TUNÇ",     "ÇAĞRI",  "İLHAN",   "ŞAHİN", "DOĞAN",    "GÜRSEL",
                              "ÜMİT",    "BÜLENT",  "ERTUĞRUL", "CÜNEYT", "SELÇUK",  "TOLGA", "OĞUZ",     "İLKER"};
  return names;
}

const Names& Surnames() {
  static const Names names = {
      "YILMAZ",    "KAYA",     "DEMİR",   "ŞAHİN",    "ÇELİK",   "YILDIZ", "YILDIRIM", "ÖZTÜRK", "AYDIN",    "ÖZDEMİR",
      "ARSLAN",    "DOĞAN",    "KILIÇ",   "ASLAN",    "ÇETİN",   "KARA",   "KOÇ",      "KURT",   "ÖZKAN",    "ŞİMŞEK",
      "POLAT",     "ÖZCAN",    "KORKMAZ", "ÇAKIR",    "ERDOĞAN", "YAVUZ",  "CAN",      "ACAR",   "ŞEN",      "AKTAŞ",
      "GÜLER",     "YALÇIN",   "GÜNEŞ",   "BOZKURT",  "BULUT",   "KESKİN", "ÜNAL",     "TURAN",  "GÜL",      "ÖZER",
      "IŞIK",      "KAPLAN",   "AVCI",    "SARI",     "TAŞ",     "KÖSE",   "ÇİFTÇİ",   "DURMUŞ", "GÜNDOĞDU", "AKGÜL",
      "ÇOBANOĞLU", "KARAAĞAÇ", "GÖKÇE",   "ÜSTÜNDAĞ", "İNCE",    "SÖNMEZ"};
  return names;
}

struct Province {
  QString name;
  QString plate;
  Names districts;
};

const std::vector<Province>& Provinces() {
  static const std::vector<Province> provinces = {
      {"İSTANBUL", "34", {"KADIKÖY", "ÜSKÜDAR", "BEŞİKTAŞ", "ŞİŞLİ", "FATİH", "EYÜP", "BAĞCILAR", "ÜMRANİYE"}},
      {"ANKARA", "06", {"ÇANKAYA", "KEÇİÖREN", "YENİMAHALLE", "ALTINDAĞ", "ETİMESGUT", "POLATLI", "GÖLBAŞI"}},
      {"İZMİR", "35", {"KONAK", "KARŞIYAKA", "BORNOVA", "BUCA", "ÇİĞLİ", "ÖDEMİŞ", "TİRE"}},
      {"BURSA", "16", {"OSMANGAZİ", "NİLÜFER", "YILDIRIM", "İNEGÖL", "GEMLİK", "MUDANYA"}},
      {"KONYA", "42", {"SELÇUKLU", "MERAM", "KARATAY", "EREĞLİ", "AKŞEHİR", "BEYŞEHİR"}},
      {"MUĞLA", "48", {"BODRUM", "FETHİYE", "MARMARİS", "MİLAS", "DATÇA", "KÖYCEĞİZ"}},
      {"ŞANLIURFA", "63", {"SİVEREK", "VİRANŞEHİR", "BİRECİK", "SURUÇ", "HARRAN"}},
      {"DİYARBAKIR", "21", {"BİSMİL", "ERGANİ", "SİLVAN", "ÇERMİK", "ÇINAR"}},
      {"GAZİANTEP", "27", {"ŞAHİNBEY", "ŞEHİTKAMİL", "NİZİP", "İSLAHİYE"}},
      {"ÇANAKKALE", "17", {"GELİBOLU", "ÇAN", "BİGA", "AYVACIK", "EZİNE"}},
      {"ESKİŞEHİR", "26", {"ODUNPAZARI", "TEPEBAŞI", "SİVRİHİSAR", "ÇİFTELER"}},
      {"MUŞ", "49", {"MALAZGİRT", "BULANIK", "VARTO"}},
      {"KÜTAHYA", "43", {"TAVŞANLI", "GEDİZ", "SİMAV", "EMET"}},
      {"ÇORUM", "19", {"İSKİLİP", "OSMANCIK", "SUNGURLU", "ALACA"}},
      {"TEKİRDAĞ", "59", {"ÇORLU", "ÇERKEZKÖY", "MALKARA", "ŞARKÖY"}},
      {"AĞRI", "04", {"DOĞUBAYAZIT", "PATNOS", "DİYADİN"}},
      {"DENİZLİ", "20", {"PAMUKKALE", "MERKEZEFENDİ", "ÇİVRİL", "ACIPAYAM"}},
      {"ZONGULDAK", "67", {"EREĞLİ", "ÇAYCUMA", "DEVREK"}},
      {"AFYONKARAHİSAR", "03", {"SANDIKLI", "DİNAR", "BOLVADİN"}},
      {"GİRESUN", "28", {"BULANCAK", "GÖRELE", "TİREBOLU"}},
      {"KIRŞEHİR", "40", {"KAMAN", "MUCUR"}}};
  return provinces;
}

const Names& Neighbourhoods() {
  static const Names names = {
      "CAFERAĞA",       "OSMANAĞA",       "KOŞUYOLU",       "GÜZELYALI",    "ÇAMLICA",     "İSTİKLAL",  "CUMHURİYET",
      "YEŞİLTEPE",      "ATATÜRK",        "GAZİOSMANPAŞA",  "BAHÇELİEVLER", "KÜÇÜKESAT",   "ÇAYYOLU",   "ŞİRİNEVLER",
      "İNÖNÜ",          "FEVZİÇAKMAK",    "HÜRRİYET",       "SÜLEYMANİYE",  "DUMLUPINAR",  "YENİŞEHİR", "ÇİFTLİK KÖYÜ",
      "AŞAĞIÖREN KÖYÜ", "YUKARIBAĞ KÖYÜ", "GÖKÇEDERE KÖYÜ", "SÖĞÜTLÜ KÖYÜ", "ÜÇPINAR KÖYÜ"};
  return names;
}

QString Digits(RandomSource& random, int count, bool leadingNonZero) {
  QString text;
  for (int i = 0; i < count; ++i)
    text += QChar('0' + (i == 0 && leadingNonZero ? random.Between(1, 9) : random.Between(0, 9)));
  return text;
}

QString Date(RandomSource& random, int firstYear, int lastYear) {
  const int day = random.Between(1, 28);
  const int month = random.Between(1, 12);
  const int year = random.Between(firstYear, lastYear);
  return QString("%1.%2.%3").arg(day, 2, 10, QChar('0')).arg(month, 2, 10, QChar('0')).arg(year);
}

QString GivenName(RandomSource& random, const Names& pool) {
  QString name = random.Pick(pool);
  if (random.Chance(0.15)) {
    const QString second = random.Pick(pool);
    if (second != name) name += " " + second;
  }
  return name;
}

QString SerialLetter(RandomSource& random) {
  static const Names letters = {"A", "B", "C", "E", "F", "H", "K", "N", "P", "R", "S", "T", "U", "Y", "Z"};
  return random.Pick(letters);
}

QString BloodGroup(RandomSource& random) {
  static const Names groups = {"A", "A", "B", "AB", "0", "0"};
  const QString group = random.Pick(groups);
  const QString rhesus = random.Chance(0.85) ? "RH+" : "RH-";
  // a lone "0" would read as a number, so the zero group is printed joined
  if (group != "0" && random.Chance(0.5)) return group + " " + rhesus;
  return group + rhesus;
}

QString LicenceClass(RandomSource& random) {
  static const Names common = {"B", "B", "B", "B", "B", "B", "A2", "A1", "A", "C", "D", "E", "F", "G", "H"};
  return random.Pick(common);
}

QString LicencePlace(RandomSource& random, const Province& province, const QString& district) {
  switch (random.Between(0, 4)) {
    case 0: return province.name;
    case 1: return province.name + "-" + district;
    case 2: return province.name.left(3) + "/" + district;
    default: return province.name + "/" + district;
  }
}

QString Letter(RandomSource& random) { return QChar('A' + random.Between(0, 25)); }

// Drawn from a stream of their own, so that the older cards of a seed stay
// as they were.
void AddChipCardData(CardHolder& holder, uint64_t seed) {
  RandomSource random(MixSeed(seed, 6));
  holder.chipDocumentNumber = Letter(random) + Digits(random, 2, false) + Letter(random) + Digits(random, 5, false);
  holder.chipExpiryDate = Date(random, 2027, 2037);
  holder.chipGender = holder.female ? "K/F" : "E/M";
  holder.chipNationality = "T.C./TUR";
  holder.chipIssuedBy = holder.issuePlace;
  holder.chipZone = Td1Lines({holder.chipDocumentNumber, holder.identityNumber, holder.birthDate, holder.female,
                              holder.chipExpiryDate, holder.surname, holder.givenName});
}

QString YearsLater(const QString& date, int years) {
  return date.left(6) + QString::number(date.right(4).toInt() + years);
}

// Restriction codes of column 12: none on most rows, else one or two.
QString RestrictionCodes(RandomSource& random) {
  static const Names codes = {"01", "01", "02", "10", "15", "40", "44", "78", "96", "97"};
  if (random.Chance(0.7)) return "";
  const QString first = random.Pick(codes);
  const QString second = random.Pick(codes);
  if (!random.Chance(0.3) || second == first) return first;
  return first < second ? first + " " + second : second + " " + first;
}

bool IsHeavyVehicleCategory(const QString& name) { return name.startsWith('C') || name.startsWith('D'); }

// Drawn from a stream of its own (no other stream of a card seed is 8), so
// that the older cards of a seed stay as they were. Each category was first
// issued on or before the card; lorries and buses are renewed every five
// years, the rest with the card every ten.
void AddCardLicenceData(CardHolder& holder, uint64_t seed) {
  RandomSource random(MixSeed(seed, 8));
  holder.cardLicenceIssueDate = Date(random, 2016, 2025);
  holder.cardLicenceExpiryDate = YearsLater(holder.cardLicenceIssueDate, 10);
  const Province& office = random.Pick(Provinces());
  holder.cardLicenceAuthority = office.name + "/" + random.Pick(office.districts);
  holder.cardLicenceNumber = Digits(random, 6, true);

  static const std::vector<QStringList> held = {
      {"B"},        {"B"},      {"B"},      {"B", "BE"},       {"A2", "B"},      {"M", "B"},
      {"A", "B"},   {"B", "C1"}, {"B", "C", "CE"}, {"B", "D"}, {"B", "F"},       {"A1", "B", "F", "G"},
      {"B1", "F"},  {"M", "A1", "B"}, {"B", "BE", "C1", "C1E"}, {"M", "B", "D1", "D1E"}};
  const QStringList& mine = random.Pick(held);
  const int cardYear = holder.cardLicenceIssueDate.right(4).toInt();
  const int firstYear = std::min(cardYear, std::max(1985, holder.birthDate.right(4).toInt() + 18));
  for (const QString& name : CardLicenceCategoryNames()) {
    if (!mine.contains(name)) continue;
    CardHolder::Category category{name, Date(random, firstYear, cardYear), "", RestrictionCodes(random)};
    if (category.issueDate.right(4).toInt() == cardYear) category.issueDate = holder.cardLicenceIssueDate;
    category.expiryDate = IsHeavyVehicleCategory(name) ? YearsLater(holder.cardLicenceIssueDate, 5)
                                                       : holder.cardLicenceExpiryDate;
    holder.cardLicenceCategories.push_back(category);
  }
}

}  // namespace

const QStringList& CardLicenceCategoryNames() {
  // the Turkish table: mopeds under M at its head, no AM
  static const QStringList names = {"M", "A1", "A2", "A", "B1", "B", "BE", "C1", "C1E",
                                    "C", "CE", "D1", "D1E", "D", "DE", "F", "G"};
  return names;
}

CardHolder MakeCardHolder(uint64_t seed) {
  RandomSource random(MixSeed(seed, 1));
  CardHolder holder;
  holder.female = random.Chance(0.5);
  const Names& own = holder.female ? FemaleNames() : MaleNames();

  holder.serial = SerialLetter(random) + Digits(random, 2, false);
  holder.documentNumber = Digits(random, 6, true);
  holder.identityNumber = QString::fromStdString(MakeIdentityNumber(random));
  holder.surname = random.Pick(Surnames());
  holder.givenName = GivenName(random, own);
  holder.fatherName = random.Pick(MaleNames());
  holder.motherName = random.Pick(FemaleNames());
  const Province& birth = random.Pick(Provinces());
  holder.birthPlace = random.Chance(0.5) ? birth.name : random.Pick(birth.districts);
  holder.birthDate = Date(random, 1940, 1996);
  const int birthYear = holder.birthDate.right(4).toInt();

  static const Names marital = {"EVLİ", "EVLİ", "BEKAR", "BEKAR", "DUL", "BOŞANMIŞ"};
  holder.maritalStatus = random.Pick(marital);
  holder.religion = random.Chance(0.95) ? "İSLAM" : "HIRİSTİYAN";
  const Province& home = random.Pick(Provinces());
  holder.province = home.name;
  holder.district = random.Pick(home.districts);
  holder.neighbourhood = random.Pick(Neighbourhoods());
  holder.volume = QString::number(random.Between(1, 380));
  holder.familyOrder = QString::number(random.Between(1, 2400));
  holder.order = QString::number(random.Between(1, 160));
  holder.issuePlace = random.Chance(0.7) ? holder.district : home.name;
  static const Names reasons = {"DEĞİŞTİRME", "YENİLEME", "KAYIP", "DOĞUM", "EVLENME", "ÇOĞALTMA"};
  holder.issueReason = random.Pick(reasons);
  holder.registrationNumber = Digits(random, random.Between(3, 6), true);
  holder.idIssueDate = Date(random, std::min(birthYear + 1, 2012), 2014);

  const Province& office = random.Pick(Provinces());
  const QString officeDistrict = random.Pick(office.districts);
  holder.licencePlace = LicencePlace(random, office, officeDistrict);
  // Offices also print province and district apart ("RİZE PAZAR"); drawn
  // from a stream of its own (no other stream of a card seed is 7) so that
  // every other value of a seed stays.
  if (RandomSource placeForm(MixSeed(seed, 7)); placeForm.Chance(0.25)) {
    holder.licencePlace = office.name + " " + officeDistrict;
  }
  holder.licenceNumber = Digits(random, 6, true);
  holder.licenceIssueDate = Date(random, std::min(birthYear + 18, 2014), 2015);
  static const Names devices = {"", "", "", "", "GÖZLÜK", "KONTAKT LENS", "İŞİTME CİHAZI"};
  holder.devices = random.Pick(devices);
  holder.licenceClass = LicenceClass(random);
  holder.bloodGroup = BloodGroup(random);
  holder.issuer = office.plate + Digits(random, random.Between(1, 3), false);
  holder.licenceHome = holder.province + (random.Chance(0.5) ? " - " : " ") + holder.district;
  holder.licenceBirth = holder.birthPlace + (random.Chance(0.5) ? " - " : "-") + holder.birthDate;
  AddChipCardData(holder, seed);
  AddCardLicenceData(holder, seed);
  return holder;
}

}  // namespace cardgen
