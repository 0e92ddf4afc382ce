#pragma once
// Starting programs with posix_spawn and an argument vector (never a shell),
// and waiting for them with or without a time limit.
#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/export.h"

namespace platform {

struct SpawnOptions {
  std::vector<std::string> extraEnvironment;  // "NAME=value", added to ours
  std::string workingFolder;                  // empty: ours
  // The child leads a process group of its own, so that KillGroup() ends it
  // with every process it started, and it is sent SIGKILL when the thread
  // that started it ends (the process killed, even by SIGKILL): no engine
  // outlives the reader that waits for it.
  bool endsWithStarter = false;
};

enum class WaitOutcome { Exited, Signalled, TimedOut, Failed };

struct WaitResult {
  WaitOutcome outcome = WaitOutcome::Failed;
  int code = -1;  // exit code, or the signal number
};

class SCANDESK_EXPORT ChildProcess {
 public:
  // program is an absolute path (no search, no current folder); argv[0] is
  // its file name. An extra "NAME=value" replaces our NAME. nullopt when the
  // program cannot be started or the working folder cannot be entered.
  static std::optional<ChildProcess> Spawn(const std::string& program, const std::vector<std::string>& args,
                                           const SpawnOptions& options = {});
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  // A child still running is left to run and reaped if it ended; a child
  // started endsWithStarter is killed with its group.
  ~ChildProcess();

  // No limit when limit is nullopt. After TimedOut the child still runs.
  WaitResult Wait(std::optional<std::chrono::milliseconds> limit = std::nullopt);
  void Kill();
  // SIGKILL to the child's process group (a child started endsWithStarter),
  // then reaps the child.
  void KillGroup();
  pid_t pid() const { return pid_; }

 private:
  explicit ChildProcess(pid_t pid, bool bound = false);
  void Reaped(int status);
  pid_t pid_ = -1;
  int cleanupSlot_ = -1;  // the group remembered for termination clean-up
  bool reaped_ = false;
  WaitResult result_;  // kept once the child is reaped
};

}  // namespace platform
