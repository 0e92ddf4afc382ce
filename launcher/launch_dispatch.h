#pragma once
// What the launcher does with its command line before any job runs: the
// error dialogs, in their order, and the choice of job.
#include <optional>
#include <string_view>

#include "launcher/command_line.h"
#include "launcher/exit_codes.h"

namespace launcher {

struct DispatchDecision {
  std::optional<ScanJob> job;  // nullopt: no job runs
  int exitCode = kExitDone;    // meaningful when no job runs
};

// A record key becomes a file name inside "Images": one holding a path
// separator of either kind, or "..", could name a file elsewhere.
bool IsSafeRecordKey(std::string_view recordKey);

// No argument: "Parametre bulunamadı!" and then "Tarama tipi geçersiz!" (the
// empty type is invalid too); a bad type: "Tarama tipi geçersiz!"; an unsafe
// record key: "Kayıt anahtarı geçersiz!". Each is an error box with OK.
DispatchDecision DispatchCommandLine(const LaunchArguments& args);

}  // namespace launcher
