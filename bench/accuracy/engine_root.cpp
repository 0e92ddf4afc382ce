#include "bench/accuracy/engine_root.h"

#include <sys/stat.h>

#include <chrono>

#include "platform/files.h"
#include "platform/process.h"

namespace accuracy {

bool RegisterEnginesInRoot(const std::string& binFolder, const std::string& rootFolder, std::string* error) {
  for (const char* program : {"sprint", "ReadIris", "scandesk-register-engines"}) {
    if (!platform::IsReadableFile(binFolder + "/" + program)) {
      *error = binFolder + "/" + program + " is missing; build the target accuracy first";
      return false;
    }
  }
  if (::mkdir(rootFolder.c_str(), 0700) != 0) {
    *error = "cannot create the machine root " + rootFolder;
    return false;
  }
  const std::string tool = binFolder + "/scandesk-register-engines";
  platform::SpawnOptions options;
  options.extraEnvironment = {"SCANDESK_ROOT=" + rootFolder};
  auto child = platform::ChildProcess::Spawn(tool, {binFolder}, options);
  if (!child) {
    *error = "cannot start " + tool;
    return false;
  }
  const platform::WaitResult waited = child->Wait(std::chrono::seconds(60));
  if (waited.outcome == platform::WaitOutcome::TimedOut) child->Kill();
  if (waited.outcome != platform::WaitOutcome::Exited || waited.code != 0) {
    *error = tool + " failed (see its message above)";
    return false;
  }
  return true;
}

}  // namespace accuracy
