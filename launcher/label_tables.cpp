#include "launcher/label_tables.h"

#include "readers/shared/card_sides.h"

namespace launcher {
namespace {

CardSide SideOf(ScanJob job) {
  switch (job) {
    case ScanJob::IdCardFront: return CardSide::kIdFront;
    case ScanJob::IdCardBack: return CardSide::kIdBack;
    case ScanJob::LicenceFront: return CardSide::kLicenceFront;
    case ScanJob::LicenceBack: return CardSide::kLicenceBack;
    case ScanJob::ChipIdFront: return CardSide::kChipFront;
    case ScanJob::ChipIdBack: return CardSide::kChipBack;
    case ScanJob::CardLicenceFront: return CardSide::kCardLicenceFront;
    case ScanJob::CardLicenceBack: return CardSide::kCardLicenceBack;
  }
  return CardSide::kIdFront;
}

}  // namespace

std::span<const std::u16string_view> LabelTableOf(ScanJob job) { return SchemaOf(SideOf(job)).handOffMatches; }

}  // namespace launcher
