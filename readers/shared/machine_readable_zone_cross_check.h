#pragma once
// The chip identity card's printed fields checked against its machine-
// readable zone where both hold the same value: names, identity number,
// dates, sex, document number and nationality.
#include <string_view>

#include "readers/shared/machine_readable_zone.h"

/// The printed fields of the chip identity card, front and back.
enum class ChipCardField {
  IdentityNumber,  // eleven digits
  Surname,
  GivenNames,
  BirthDate,       // "DD.MM.YYYY"
  Sex,             // "K/F" or "E/M" (either half alone too)
  DocumentNumber,  // nine letters and digits
  ExpiryDate,      // "DD.MM.YYYY"
  Nationality,     // "T.C./TUR"
  MotherName,
  FatherName,
  IssuedBy,
};

enum class ZoneAgreement {
  Agrees,
  Disagrees,    // the zone says otherwise, or the printed value is empty or unreadable
  NotInZone,    // the zone does not hold this field
  ZoneNotRead,  // the zone failed its checks: it confirms nothing
};

/// Whether the printed value of `field` says what `zone` says. Names
/// compare in the zone's letters: Turkish letters by their Latin letter
/// (Ç C, Ğ G, İ I, Ö O or OE, Ş S, Ü U or UE), blanks as the zone's word
/// breaks; a name that fills the zone's line to its end may be cut there.
/// Dates compare as YYMMDD. Sex: K or F is F, E or M is M. Nationality:
/// the printed value holds the zone's three letters.
ZoneAgreement CompareWithZone(ChipCardField field, std::u16string_view printed, const MachineReadableZone& zone);
