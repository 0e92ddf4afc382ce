#include "launcher/command_line.h"

#include "launcher/launcher_texts.h"

namespace launcher {

LaunchArguments ReadLaunchArguments(int argc, const char* const* argv) {
  LaunchArguments args;
  args.anyGiven = argc > 1;
  auto argumentAt = [&](int index) { return index < argc && argv[index] ? std::string(argv[index]) : std::string(); };
  args.recordKey = argumentAt(1);
  args.documentType = argumentAt(2);
  args.side = argumentAt(3);
  return args;
}

std::optional<ScanJob> JobForArguments(std::string_view documentType, std::string_view side) {
  const bool front = side == "0";
  if (documentType == "0") return front ? ScanJob::IdCardFront : ScanJob::IdCardBack;
  if (documentType == "1") return front ? ScanJob::LicenceFront : ScanJob::LicenceBack;
  if (documentType == "2") return front ? ScanJob::ChipIdFront : ScanJob::ChipIdBack;
  if (documentType == "3") return front ? ScanJob::CardLicenceFront : ScanJob::CardLicenceBack;
  return std::nullopt;
}

bool IsFrontJob(ScanJob job) {
  return job == ScanJob::IdCardFront || job == ScanJob::LicenceFront || job == ScanJob::ChipIdFront ||
         job == ScanJob::CardLicenceFront;
}

bool IsIdCardJob(ScanJob job) { return job == ScanJob::IdCardFront || job == ScanJob::IdCardBack; }

bool IsLicenceJob(ScanJob job) { return job == ScanJob::LicenceFront || job == ScanJob::LicenceBack; }

bool IsChipIdJob(ScanJob job) { return job == ScanJob::ChipIdFront || job == ScanJob::ChipIdBack; }

bool IsCardLicenceJob(ScanJob job) { return job == ScanJob::CardLicenceFront || job == ScanJob::CardLicenceBack; }

std::u16string_view MenuTextOf(ScanJob job) {
  switch (job) {
    case ScanJob::IdCardFront: return kMenuIdFront;
    case ScanJob::IdCardBack: return kMenuIdBack;
    case ScanJob::LicenceFront: return kMenuLicenceFront;
    case ScanJob::LicenceBack: return kMenuLicenceBack;
    case ScanJob::ChipIdFront: return kMenuChipIdFront;
    case ScanJob::ChipIdBack: return kMenuChipIdBack;
    case ScanJob::CardLicenceFront: return kMenuCardLicenceFront;
    case ScanJob::CardLicenceBack: return kMenuCardLicenceBack;
  }
  return {};
}

}  // namespace launcher
