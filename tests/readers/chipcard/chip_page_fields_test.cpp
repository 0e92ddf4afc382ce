// The chip card's page text to its fields: values below or beside their
// labels, in two columns, where labels are lost, and the value shapes.
#include "readers/chipcard/chip_page_fields.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "readers/shared/card_sides.h"

namespace {

using platform::FromUtf8;

FieldList Front(const char* text) { return ChipPageFields(FromUtf8(text), CardSide::kChipFront); }
FieldList Back(const char* text) { return ChipPageFields(FromUtf8(text), CardSide::kChipBack); }

FieldList Expected(std::initializer_list<const char*> values) {
  FieldList list;
  for (const char* value : values) list.push_back(FromUtf8(value));
  return list;
}

// An engine's text of a worn front: rows of two labels over their values,
// a label misread ("Sort", "Untül") and broken over two lines, specks.
constexpr char kTwoColumnFront[] =
    "NI    TÜRKİYE CUMHURİYETİ KİMLİK KARTI\n"
    "       REPUBLİC OF TURKEY IDENTİTY                         CARD\n"
    "      T.C. Kimlik No / TR identity No\n"
    "      40089535048                                              Cİ\n"
    " 4m   Soyadı / Surname\n"
    "      TAŞ\n"
    "      Adı / Given Namefs)\n"
    "      ERTUĞRUL           İSMAİL\n"
    "      Doğum Tarihi / Date of Birth © cinsyet/Gender\n"
    "      02.12.1994                           E/M\n"
    "      Seri No / Document No        Sort Geçerlilik\n"
    "                                               / Valid Untül\n"
    "\n"
    "      P42N77353                    12.08.2035\n"
    "      Uyruğu / Nationality\n"
    "vw    T.C. /TUR\n";

TEST(ChipPageFields, FrontValuesBelowTheirLabelsInTwoColumns) {
  EXPECT_EQ(Front(kTwoColumnFront), Expected({"40089535048", "TAŞ", "ERTUĞRUL İSMAİL", "02.12.1994", "E/M", "P42N77353",
                                              "12.08.2035", "T.C./TUR"}));
}

TEST(ChipPageFields, FrontValuesBesideTheirLabels) {
  // Labels in capitals on their values' lines, two of them on one line;
  // label print read in small letters beside a name is no part of it, a
  // capital read small in the name is its capital.
  constexpr char kInline[] =
      "T.C. KİMLİK NO / TR IDENTITY NO 43739961518\n"
      "SOYADI / SURNAME Sumame ERDoĞAN\n"
      "ADI / GIVEN NAME(S) NESRİN\n"
      "DOĞUM TARİHİ / DATE OF BIRTH 20.12.1996   CİNSİYET / GENDER K F\n"
      "SERİ NO / DOCUMENT NO A27P27916\n"
      "SON GEÇERLİLİK / VALID UNTIL 09.01.2029\n"
      "UYRUĞU / NATIONALITY T.C./TUR\n";
  EXPECT_EQ(Front(kInline), Expected({"43739961518", "ERDOĞAN", "NESRİN", "20.12.1996", "K/F", "A27P27916",
                                      "09.01.2029", "T.C./TUR"}));
}

TEST(ChipPageFields, FrontValuesByShapeAndOrderWhereLabelsAreLost) {
  // Light label ink gone at the threshold: the values alone, in the card's
  // order; the nationality's slash read as "J".
  constexpr char kNoLabels[] = "47432185318\n\nKURT\n\nRAMAZAN\n\n04.08.1956    E/M\n\nU78G80225     21.10.2036\n\nT.CJTUR\n";
  EXPECT_EQ(Front(kNoLabels), Expected({"47432185318", "KURT", "RAMAZAN", "04.08.1956", "E/M", "U78G80225",
                                        "21.10.2036", "T.C./TUR"}));
}

TEST(ChipPageFields, NothingIsGuessedWithoutLabelOrSureShape) {
  // One date alone says neither birth nor expiry; names without the
  // identity number's line before them have no place in the order.
  EXPECT_EQ(Front("KURT\nRAMAZAN\n04.08.1956\n"), FieldList(kChipFrontFieldCount));
}

TEST(ChipPageFields, BackPrintedValuesWithoutTheZone) {
  // Letter-spaced values, a misread "s" among them; the zone's lines are no
  // value of the issuing office, whose own value is missing here.
  constexpr char kBack[] =
      "Anne Adı / Mother's Name   N E Ss Rİ N\n\n"
      "Baba Adı / Father's Name   Ş U KRU\n\n"
      "Veren Makam / Issued By\n\n\n"
      " I<TURUO8F43765063946592060<<<<\n"
      " 8505165F3604074TUR<<<<<<<<<<<0\n"
      " KARAAGAC<<DILEK< <<< << CC CCC\n";
  EXPECT_EQ(Back(kBack), Expected({"NESRİN", "ŞÜKRÜ", "", "", "", "", ""}));
}

TEST(ChipPageFields, BackValuesByOrderAboveTheZone) {
  constexpr char kBack[] = "ELİF\nEMRE\nHARRAN\nI<TURP42N77353740089535048<<<<\n";
  EXPECT_EQ(Back(kBack), Expected({"ELİF", "EMRE", "HARRAN", "", "", "", ""}));
  // The English label's remains in capitals beside a place.
  EXPECT_EQ(Back("Veren Makam / 1SSVED BEYŞEHİR\n")[kChipBackIssuedBy], u"BEYŞEHİR");
}

struct ValueCase {
  ValueKind kind;
  const char* read;
  const char* value;
  bool fits;
};

TEST(ChipValueOfKind, PrintsEachKindAsTheCardDoes) {
  const ValueCase cases[] = {
      {ValueKind::kSex, "E / M", "E/M", true},
      {ValueKind::kSex, "KF", "K/F", true},
      {ValueKind::kSex, "KIF", "K/F", true},
      {ValueKind::kSex, "K/FE", "K/F", true},
      {ValueKind::kSex, "K/M", "K/M", false},
      {ValueKind::kDocumentNumber, "A27P 27916", "A27P27916", true},
      {ValueKind::kDocumentNumber, "PA42N717353", "PA42N717353", false},
      {ValueKind::kNationality, "T.C /TUR", "T.C./TUR", true},
      {ValueKind::kNationality, "TC", "TC", false},
      {ValueKind::kIdentityNumber, "4008953504B", "40089535048", true},
      {ValueKind::kDate, "02.12,1994", "02.12.1994", true},
      {ValueKind::kName, "Sirnâne", "Sirnâne", false},
      {ValueKind::kPlace, "HARRAN", "HARRAN", true},
      {ValueKind::kName, "ERT UĞRUL", "ERTUĞRUL", true},
      {ValueKind::kName, "ALİ RIZA", "ALİ RIZA", true},
  };
  for (const ValueCase& c : cases) {
    const std::u16string value = ChipValueOfKind(FromUtf8(c.read), c.kind);
    EXPECT_EQ(platform::ToUtf8(value), c.value) << c.read;
    EXPECT_EQ(FitsChipValue(c.kind, value), c.fits) << c.read;
  }
}

}  // namespace
