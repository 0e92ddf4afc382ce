#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
// glibc 2.36's header lacks the C linkage block.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string_view VariableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// Our environment with the extra entries added; an extra entry replaces one
// of the same name rather than sitting behind it unseen.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view name = VariableName(*entry);
    bool replaced = false;
    for (const std::string& added : extra) replaced = replaced || VariableName(added) == name;
    if (!replaced) entries.emplace_back(*entry);
  }
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

std::vector<char*> PointersOf(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

WaitResult ResultOf(int status) {
  if (WIFEXITED(status)) return {WaitOutcome::Exited, WEXITSTATUS(status)};
  if (WIFSIGNALED(status)) return {WaitOutcome::Signalled, WTERMSIG(status)};
  return {};
}

// waitpid without EINTR; 0 while the child runs (with WNOHANG).
pid_t WaitPid(pid_t pid, int* status, int flags) {
  pid_t got;
  do got = ::waitpid(pid, status, flags);
  while (got < 0 && errno == EINTR);
  return got;
}

// Blocks until the child can be reaped or the deadline passes; true when it
// can be reaped. A pidfd lets poll sleep until the child ends; where the
// kernel has none, short sleeps stand in.
bool AwaitEnd(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  const int pidfd = ::pidfd_open(pid, 0);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    if (pidfd >= 0) {
      pollfd entry{pidfd, POLLIN, 0};
      const int ready = ::poll(&entry, 1, static_cast<int>(std::min<int64_t>(left.count(), 60000)));
      if (ready > 0) break;
      if (ready < 0 && errno != EINTR) break;
    } else {
      siginfo_t info{};
      if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0) break;
      std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Spawn(const std::string& program, const std::vector<std::string>& args,
                                                const SpawnOptions& options) {
  if (program.empty() || program.front() != '/') return std::nullopt;

  std::vector<std::string> argvStrings{FileNameOf(program)};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = ChildEnvironment(options.extraEnvironment);
  std::vector<char*> argv = PointersOf(argvStrings), envp = PointersOf(envStrings);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // The child starts with default signal handling and nothing blocked,
  // whatever this process has set up for itself.
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  bool ready = true;
  if (!options.workingFolder.empty()) {
    ready = posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str()) == 0;
  }
  pid_t pid = -1;
  const int error = ready ? ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data()) : -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return std::nullopt;
  return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), reaped_(other.reaped_), result_(other.result_) {
  other.pid_ = -1;
  other.reaped_ = true;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !reaped_) {
    int status = 0;
    WaitPid(pid_, &status, WNOHANG);
  }
}

WaitResult ChildProcess::Wait(std::optional<std::chrono::milliseconds> limit) {
  if (reaped_) return result_;
  if (pid_ <= 0) return {};
  if (limit && !AwaitEnd(pid_, std::chrono::steady_clock::now() + *limit)) return {WaitOutcome::TimedOut, -1};
  int status = 0;
  if (WaitPid(pid_, &status, 0) != pid_) return {};
  reaped_ = true;
  result_ = ResultOf(status);
  return result_;
}

void ChildProcess::Kill() {
  if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
}

}  // namespace platform
