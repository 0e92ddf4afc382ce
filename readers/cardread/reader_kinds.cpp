#include "readers/cardread/reader_kinds.h"

#include "readers/cardlicence/card_licence.h"
#include "readers/chipcard/chip_card.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/drivecard/drive_card.h"

const std::vector<ReaderKind>& ReaderKinds() {
  static const std::vector<ReaderKind> kinds = {
      {"--id", "identity", "identity cards (Kimlik)", &fnCitizenCard, u"ID4123.ini", CardSide::kIdFront,
       CardSide::kIdBack},
      {"--licence", "licence", "driving licences (Ehliyet)", &fnDriveCard, u"DL4123.ini", CardSide::kLicenceFront,
       CardSide::kLicenceBack},
      {"--chip-id", "chip-id", "chip identity cards (Kimlik Kartı)", &fnChipCard, u"CC4123.ini", CardSide::kChipFront,
       CardSide::kChipBack},
      {"--card-licence", "card-licence", "card-format driving licences (since 2016)", &fnCardLicence, u"CL4123.ini",
       CardSide::kCardLicenceFront, CardSide::kCardLicenceBack},
  };
  return kinds;
}

const ReaderKind* FindReaderKind(std::string_view option) {
  for (const ReaderKind& kind : ReaderKinds()) {
    if (option == kind.option) return &kind;
  }
  return nullptr;
}
