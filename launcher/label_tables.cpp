#include "launcher/label_tables.h"

#include <array>

namespace launcher {
namespace {

// "SOYADI", "BABA ADI" and "ANA ADI" come before "ADI", which each of them
// contains; "AİLE" comes before "SIRA NO" for the same reason.
constexpr std::array<std::u16string_view, 9> kIdCardFront = {
    u"NO.", u"SERİ", u"KİMLİK NO", u"SOYADI", u"BABA ADI", u"ANA ADI", u"ADI", u"YERİ", u"TARİHİ"};

constexpr std::array<std::u16string_view, 11> kIdCardBack = {
    u"MEDENİ", u"İL ", u"İLÇE", u"MAHALLE", u"CİLT", u"AİLE",
    u"SIRA NO", u"VERİLDİĞİ", u"VERİLİŞ NEDENİ", u"KAYIT NO", u"VERİLİŞ TARİHİ"};

constexpr std::array<std::u16string_view, 5> kLicenceFront = {u"ADI-NAME", u"SOYADI", u"İLÇE", u"BELGE NO",
                                                              u"DATE OF ISSUE"};

constexpr std::array<std::u16string_view, 9> kLicenceBack = {
    u"İLÇE", u"MAHALLE", u"CİLT", u"SAYFA", u"KÜTÜK", u"BABA ADI", u"ANA ADI", u"DOĞUM YERİ", u"TC Kimlik"};

}  // namespace

std::span<const std::u16string_view> LabelTableOf(ScanJob job) {
  switch (job) {
    case ScanJob::IdCardFront: return kIdCardFront;
    case ScanJob::IdCardBack: return kIdCardBack;
    case ScanJob::LicenceFront: return kLicenceFront;
    case ScanJob::LicenceBack: return kLicenceBack;
  }
  return {};
}

}  // namespace launcher
