#pragma once
// One launcher run without a window: the command line's dialogs, the job,
// and the exit code.
#include "launcher/command_line.h"
#include "launcher/scan_job.h"

namespace launcher {

// The job's exit code (ExitCodeOf), or kExitBadCommandLine when no job
// could run.
int RunLauncherOnce(const LaunchArguments& args, ScanJobRunner& runner);

}  // namespace launcher
