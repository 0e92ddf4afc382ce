#include "readers/shared/card_sides.h"

#include <array>

namespace {

using K = ValueKind;

// Labels, their spelling ("CiHAZ", "DüZENLEYEN" included) and the order are
// what every stored result file and the front-office program expect.
constexpr std::array<FieldSpec, kIdFrontFieldCount> kIdFront = {{
    {"serial", u"SERİ", 5, K::kSerial},
    {"document_number", u"NO.", 10, K::kNumber},
    {"id_number", u"T.C KİMLİK NO", 20, K::kIdentityNumber},
    {"surname", u"SOYADI", 30, K::kName},
    {"given_name", u"ADI", 30, K::kName},
    {"father_name", u"BABA ADI", 30, K::kName},
    {"mother_name", u"ANA ADI", 30, K::kName},
    {"birthplace", u"DOĞUM YERİ", 40, K::kPlace},
    {"date_of_birth", u"DOĞUM TARİHİ", 20, K::kDate},
}};

constexpr std::array<FieldSpec, kIdBackFieldCount> kIdBack = {{
    {"marital_status", u"MEDENİ", 0, K::kMaritalStatus},
    {"religion", u"DİNİ", 0, K::kReligion},
    {"province", u"İL", 0, K::kPlace},
    {"district", u"İLÇE", 0, K::kPlace},
    {"neighbourhood", u"MAHALLE-KÖY", 0, K::kNeighbourhood},
    {"volume", u"CİLT NO", 0, K::kNumber},
    {"family_row", u"AİLE SIRA NO", 0, K::kNumber},
    {"row", u"SIRA NO", 0, K::kNumber},
    {"place_of_issue", u"VERİLDİĞİ YER", 0, K::kPlace},
    {"reason_of_issue", u"VERİLİŞ NEDENİ", 0, K::kIssueReason},
    {"registration_number", u"KAYIT NO", 0, K::kNumber},
    {"date_of_issue", u"VERİLİŞ TARİHİ", 0, K::kDate},
}};

constexpr std::array<FieldSpec, kFrontFieldCount + 1> kLicenceFront = {{
    {"given_name", u"ADI-NAME", 100, K::kName},
    {"surname", u"SOYADI-SURNAME", 100, K::kName},
    {"place_of_issue", u"VER. İL İLÇE ISSUED AT PROVINCE COUNTY", 100, K::kPlace},
    {"licence_number", u"BELGE NO-LICENCE NUMBER", 100, K::kNumber},
    {"date_of_issue", u"VER. TARIH - DATE OF ISSUE", 100, K::kDate},
    {"devices", u"KULLANDIĞI CiHAZ VE PROTEZLER", 100, K::kText},
    {"licence_class", u"SINIF-CLASS", 0, K::kLicenceClass},
}};

constexpr std::array<FieldSpec, kBackFieldCount> kLicenceBack = {{
    {"province_district", u"İL-İLÇE", 0, K::kPlace},
    {"neighbourhood", u"MAHALLE-KÖY", 0, K::kNeighbourhood},
    {"volume", u"CİLT", 0, K::kNumber},
    {"page", u"SAYFA", 0, K::kNumber},
    {"register", u"KÜTÜK", 0, K::kNumber},
    {"father_name", u"BABA ADI", 0, K::kName},
    {"mother_name", u"ANA ADI", 0, K::kName},
    {"birth_place_date", u"DOĞUM YERİ-TARİHİ", 0, K::kPlaceAndDate},
    {"blood_group", u"KAN GRUBU", 0, K::kBloodGroup},
    {"issuer", u"DüZENLEYEN", 0, K::kNumber},
    {"id_number", u"TC Kimlik No", 0, K::kIdentityNumber},
}};

// Turkish and English as the licence's labels are printed, field by field.
constexpr std::array<FieldSpec, kCardFrontFieldCount> kCardLicenceFront = {{
    {"surname", u"SOYADI-SURNAME", 0, K::kName},
    {"given_name", u"ADI-NAME", 0, K::kName},
    {"date_of_birth", u"DOĞUM TARİHİ-DATE OF BIRTH", 0, K::kDate},
    {"place_of_birth", u"DOĞUM YERİ-PLACE OF BIRTH", 0, K::kPlace},
    {"date_of_issue", u"VERİLİŞ TARİHİ-DATE OF ISSUE", 0, K::kDate},
    {"date_of_expiry", u"GEÇERLİLİK TARİHİ-DATE OF EXPIRY", 0, K::kDate},
    {"issuing_authority", u"VEREN MAKAM-ISSUING AUTHORITY", 0, K::kPlace},
    {"id_number", u"T.C. KİMLİK NO-IDENTITY NUMBER", 0, K::kIdentityNumber},
    {"licence_number", u"BELGE NO-LICENCE NUMBER", 0, K::kNumber},
    {"categories", u"SINIFLAR-CATEGORIES", 0, K::kLicenceCategories},
}};

constexpr std::array<FieldSpec, kCardBackFieldCount> kCardLicenceBack = {{
    {"category_m", u"SINIF M-CATEGORY M", 0, K::kCategoryDates},
    {"category_a1", u"SINIF A1-CATEGORY A1", 0, K::kCategoryDates},
    {"category_a2", u"SINIF A2-CATEGORY A2", 0, K::kCategoryDates},
    {"category_a", u"SINIF A-CATEGORY A", 0, K::kCategoryDates},
    {"category_b1", u"SINIF B1-CATEGORY B1", 0, K::kCategoryDates},
    {"category_b", u"SINIF B-CATEGORY B", 0, K::kCategoryDates},
    {"category_be", u"SINIF BE-CATEGORY BE", 0, K::kCategoryDates},
    {"category_c1", u"SINIF C1-CATEGORY C1", 0, K::kCategoryDates},
    {"category_c1e", u"SINIF C1E-CATEGORY C1E", 0, K::kCategoryDates},
    {"category_c", u"SINIF C-CATEGORY C", 0, K::kCategoryDates},
    {"category_ce", u"SINIF CE-CATEGORY CE", 0, K::kCategoryDates},
    {"category_d1", u"SINIF D1-CATEGORY D1", 0, K::kCategoryDates},
    {"category_d1e", u"SINIF D1E-CATEGORY D1E", 0, K::kCategoryDates},
    {"category_d", u"SINIF D-CATEGORY D", 0, K::kCategoryDates},
    {"category_de", u"SINIF DE-CATEGORY DE", 0, K::kCategoryDates},
    {"category_f", u"SINIF F-CATEGORY F", 0, K::kCategoryDates},
    {"category_g", u"SINIF G-CATEGORY G", 0, K::kCategoryDates},
}};

constexpr std::array<FieldSpec, kChipFrontFieldCount> kChipFront = {{
    {"id_number", u"T.C. KİMLİK NO", 0, K::kIdentityNumber},
    {"surname", u"SOYADI", 0, K::kName},
    {"given_names", u"ADI", 0, K::kName},
    {"date_of_birth", u"DOĞUM TARİHİ", 0, K::kDate},
    {"sex", u"CİNSİYET", 0, K::kSex},
    {"document_number", u"SERİ NO", 0, K::kDocumentNumber},
    {"expiry_date", u"SON GEÇERLİLİK", 0, K::kDate},
    {"nationality", u"UYRUĞU", 0, K::kNationality},
}};

constexpr std::array<FieldSpec, kChipBackFieldCount> kChipBack = {{
    {"mother_name", u"ANNE ADI", 0, K::kName},
    {"father_name", u"BABA ADI", 0, K::kName},
    {"issued_by", u"VEREN MAKAM", 0, K::kPlace},
    {"zone_line_1", u"MRZ 1", 0, K::kZoneLine},
    {"zone_line_2", u"MRZ 2", 0, K::kZoneLine},
    {"zone_line_3", u"MRZ 3", 0, K::kZoneLine},
    {"zone_status", u"MRZ DURUMU", 0, K::kZoneStatus},
}};

// "SOYADI", "BABA ADI" and "ANA ADI" come before "ADI", which each of them
// contains; "AİLE" comes before "SIRA NO" for the same reason.
constexpr std::array<std::u16string_view, 9> kIdFrontHandOff = {
    u"NO.", u"SERİ", u"KİMLİK NO", u"SOYADI", u"BABA ADI", u"ANA ADI", u"ADI", u"YERİ", u"TARİHİ"};

constexpr std::array<std::u16string_view, 11> kIdBackHandOff = {
    u"MEDENİ",  u"İL ",       u"İLÇE",           u"MAHALLE",  u"CİLT",          u"AİLE",
    u"SIRA NO", u"VERİLDİĞİ", u"VERİLİŞ NEDENİ", u"KAYIT NO", u"VERİLİŞ TARİHİ"};

constexpr std::array<std::u16string_view, 5> kLicenceFrontHandOff = {u"ADI-NAME", u"SOYADI", u"İLÇE", u"BELGE NO",
                                                                     u"DATE OF ISSUE"};

constexpr std::array<std::u16string_view, 9> kLicenceBackHandOff = {
    u"İLÇE", u"MAHALLE", u"CİLT", u"SAYFA", u"KÜTÜK", u"BABA ADI", u"ANA ADI", u"DOĞUM YERİ", u"TC Kimlik"};

// "SOYADI" before "ADI"; "DATE OF BIRTH" apart from "PLACE OF BIRTH".
constexpr std::array<std::u16string_view, kCardFrontFieldCount> kCardLicenceFrontHandOff = {
    u"SOYADI", u"ADI-NAME", u"DATE OF BIRTH", u"PLACE OF BIRTH", u"DATE OF ISSUE",
    u"DATE OF EXPIRY", u"ISSUING AUTHORITY", u"IDENTITY NUMBER", u"LICENCE NUMBER", u"CATEGORIES"};

// Each row ended by the separator's blank and slash: "CATEGORY B" alone
// would also find "CATEGORY BE".
constexpr std::array<std::u16string_view, kCardBackFieldCount> kCardLicenceBackHandOff = {
    u"CATEGORY M /",   u"CATEGORY A1 /", u"CATEGORY A2 /", u"CATEGORY A /",  u"CATEGORY B1 /", u"CATEGORY B /",
    u"CATEGORY BE /",  u"CATEGORY C1 /", u"CATEGORY C1E /", u"CATEGORY C /", u"CATEGORY CE /", u"CATEGORY D1 /",
    u"CATEGORY D1E /", u"CATEGORY D /",  u"CATEGORY DE /", u"CATEGORY F /",  u"CATEGORY G /"};

constexpr std::array<std::u16string_view, 8> kChipFrontHandOff = {
    u"KİMLİK NO", u"SOYADI", u"ADI", u"DOĞUM TARİHİ", u"CİNSİYET", u"SERİ NO", u"GEÇERLİLİK", u"UYRUĞU"};

constexpr std::array<std::u16string_view, 7> kChipBackHandOff = {u"ANNE ADI", u"BABA ADI", u"VEREN MAKAM", u"MRZ 1",
                                                                 u"MRZ 2",    u"MRZ 3",    u"MRZ DURUMU"};

const SideSchema kSchemas[] = {
    {CardSide::kIdFront, "id-front", kIdFront, kIdFrontHandOff},
    {CardSide::kIdBack, "id-back", kIdBack, kIdBackHandOff},
    {CardSide::kLicenceFront, "licence-front", kLicenceFront, kLicenceFrontHandOff},
    {CardSide::kLicenceBack, "licence-back", kLicenceBack, kLicenceBackHandOff},
    {CardSide::kCardLicenceFront, "card-licence-front", kCardLicenceFront, kCardLicenceFrontHandOff},
    {CardSide::kCardLicenceBack, "card-licence-back", kCardLicenceBack, kCardLicenceBackHandOff},
    {CardSide::kChipFront, "chip-id-front", kChipFront, kChipFrontHandOff},
    {CardSide::kChipBack, "chip-id-back", kChipBack, kChipBackHandOff},
};

}  // namespace

const SideSchema& SchemaOf(CardSide side) { return kSchemas[static_cast<std::size_t>(side)]; }
