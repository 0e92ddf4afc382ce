#pragma once
// The launcher's command line: record key, document type, side, and the
// table that turns type and side into one of the scan jobs.
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

struct LaunchArguments {
  bool anyGiven = false;     // at least one argument after the program name
  std::string recordKey;     // argument 1; a missing argument reads as empty
  std::string documentType;  // argument 2: "0" identity card, "1" licence, "2" chip identity card, "3" card-format licence
  std::string side;          // argument 3: "0" front, anything else back
};

enum class ScanJob {
  IdCardFront,
  IdCardBack,
  LicenceFront,
  LicenceBack,
  ChipIdFront,
  ChipIdBack,
  CardLicenceFront,
  CardLicenceBack
};

// Reads the three arguments from main's argument vector.
LaunchArguments ReadLaunchArguments(int argc, const char* const* argv);

// The dispatch table, comparing the texts exactly: nullopt for any document
// type other than "0", "1", "2" and "3" (also an empty one or one with a blank).
std::optional<ScanJob> JobForArguments(std::string_view documentType, std::string_view side);

bool IsFrontJob(ScanJob job);
bool IsIdCardJob(ScanJob job);
bool IsLicenceJob(ScanJob job);  // the older booklet licence only
bool IsChipIdJob(ScanJob job);
bool IsCardLicenceJob(ScanJob job);
// "KİMLİK - ÖN" and its kin: the menu item that runs the job.
std::u16string_view MenuTextOf(ScanJob job);

}  // namespace launcher
