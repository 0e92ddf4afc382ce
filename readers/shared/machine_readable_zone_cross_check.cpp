#include "readers/shared/machine_readable_zone_cross_check.h"

#include <string>

#include "readers/shared/value_checks.h"
#include "readers/shared/word_folding.h"

namespace {

constexpr std::size_t kNameLineLength = 30;

ZoneAgreement AgreementOf(bool same) { return same ? ZoneAgreement::Agrees : ZoneAgreement::Disagrees; }

// The printed name in the zone's letters, Ö and Ü as O and U or, by
// ICAO's other spelling, as OE and UE.
std::u16string ZoneSpelling(std::u16string_view printed, bool twoLetterUmlauts) {
  std::u16string spelled;
  for (char16_t c : printed) {
    if (twoLetterUmlauts && (c == u'Ö' || c == u'Ü')) {
      spelled += c == u'Ö' ? u"OE" : u"UE";
    } else {
      spelled += FoldedLetter(c);
    }
  }
  return spelled;
}

// A names line with no filler left at its end may have cut the last name.
bool NamesLineFull(const MachineReadableZone& zone) {
  return zone.lines[2].size() == kNameLineLength && zone.lines[2].back() != u'<';
}

bool SameName(std::u16string_view printed, const std::u16string& inZone, const MachineReadableZone& zone) {
  for (bool umlauts : {false, true}) {
    const std::u16string spelled = ZoneSpelling(printed, umlauts);
    if (spelled == inZone) return true;
    if (NamesLineFull(zone) && !inZone.empty() && spelled.rfind(inZone, 0) == 0) return true;
  }
  return false;
}

// "DD.MM.YYYY" as YYMMDD, or empty.
std::u16string ZoneDate(std::u16string_view printed) {
  const std::u16string date = CheckedDate(printed);
  if (date.empty()) return {};
  return date.substr(8, 2) + date.substr(3, 2) + date.substr(0, 2);
}

std::u16string ZoneSex(std::u16string_view printed) {
  const bool female = printed.find_first_of(u"KF") != std::u16string_view::npos;
  const bool male = printed.find_first_of(u"EM") != std::u16string_view::npos;
  if (female == male) return {};
  return female ? u"F" : u"M";
}

}  // namespace

ZoneAgreement CompareWithZone(ChipCardField field, std::u16string_view printed, const MachineReadableZone& zone) {
  switch (field) {
    case ChipCardField::MotherName:
    case ChipCardField::FatherName:
    case ChipCardField::IssuedBy: return ZoneAgreement::NotInZone;
    default: break;
  }
  if (!zone.valid) return ZoneAgreement::ZoneNotRead;
  if (printed.empty()) return ZoneAgreement::Disagrees;
  switch (field) {
    case ChipCardField::IdentityNumber: return AgreementOf(printed == zone.identityNumber);
    case ChipCardField::Surname: return AgreementOf(SameName(printed, zone.surname, zone));
    case ChipCardField::GivenNames: return AgreementOf(SameName(printed, zone.givenNames, zone));
    case ChipCardField::BirthDate: return AgreementOf(ZoneDate(printed) == zone.birthDate);
    case ChipCardField::ExpiryDate: return AgreementOf(ZoneDate(printed) == zone.expiryDate);
    case ChipCardField::Sex: return AgreementOf(!zone.sex.empty() && ZoneSex(printed) == zone.sex);
    case ChipCardField::DocumentNumber: return AgreementOf(printed == zone.documentNumber);
    case ChipCardField::Nationality:
      return AgreementOf(!zone.nationality.empty() && printed.find(zone.nationality) != std::u16string_view::npos);
    default: return ZoneAgreement::NotInZone;
  }
}
