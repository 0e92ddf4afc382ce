#include "readers/cardread/reader_kinds.h"

#include "readers/cardread/identity_number.h"
#include "readers/citizencard/citizen_card.h"

const std::vector<ReaderKind>& ReaderKinds() {
  static const std::vector<ReaderKind> kinds = {
      {"--id", "identity cards (Kimlik)", &fnCitizenCard, u"ID4123.ini", u"T.C KİMLİK NO", &IsValidIdentityNumber},
  };
  return kinds;
}

const ReaderKind* FindReaderKind(std::string_view option) {
  for (const ReaderKind& kind : ReaderKinds()) {
    if (option == kind.option) return &kind;
  }
  return nullptr;
}
