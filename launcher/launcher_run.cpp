#include "launcher/launcher_run.h"

#include "launcher/launch_dispatch.h"

namespace launcher {

int RunLauncherOnce(const LaunchArguments& args, ScanJobRunner& runner) {
  const DispatchDecision decision = DispatchCommandLine(args);
  if (!decision.job) return decision.exitCode;
  return ExitCodeOf(runner.Run(*decision.job, args.recordKey));
}

}  // namespace launcher
