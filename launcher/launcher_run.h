#pragma once
// One launcher run without a window: the command line's dialogs, the job,
// and the exit code.
#include "launcher/command_line.h"
#include "launcher/scan_job.h"

namespace launcher {

// kExitDone after a finished job, kExitJobStopped after an error that
// stopped it, kExitBadCommandLine when no job could run.
int RunLauncherOnce(const LaunchArguments& args, ScanJobRunner& runner);

}  // namespace launcher
