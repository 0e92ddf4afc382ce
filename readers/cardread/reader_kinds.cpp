#include "readers/cardread/reader_kinds.h"

#include "readers/shared/card_sides.h"
#include "readers/shared/identity_number.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/drivecard/drive_card.h"

const std::vector<ReaderKind>& ReaderKinds() {
  static const std::vector<ReaderKind> kinds = {
      {"--id", "identity cards (Kimlik)", &fnCitizenCard, u"ID4123.ini", SchemaOf(CardSide::kIdFront).fields[kIdFrontIdNumber].label.data(), &IsValidIdentityNumber},
      {"--licence", "driving licences (Ehliyet)", &fnDriveCard, u"DL4123.ini", SchemaOf(CardSide::kLicenceBack).fields[kBackIdentityNumber].label.data(), &IsValidIdentityNumber},
  };
  return kinds;
}

const ReaderKind* FindReaderKind(std::string_view option) {
  for (const ReaderKind& kind : ReaderKinds()) {
    if (option == kind.option) return &kind;
  }
  return nullptr;
}
