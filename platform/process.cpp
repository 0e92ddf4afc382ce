#include "platform/process.h"

#include "platform/termination_cleanup.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <cerrno>
#include <csignal>
// glibc 2.36's header lacks the C linkage block.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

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
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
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

// The child side of a starter-bound spawn: only async-signal-safe calls
// between fork and exec. Reports exec's errno through `report` (closed on
// exec) and ends.
[[noreturn]] void BecomeBoundChild(pid_t starter, int report, const char* program, char** argv, char** envp,
                                   const char* workingFolder) {
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != starter) ::_exit(127);  // the starter died before the line above
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  int error = 0;
  if (workingFolder && ::chdir(workingFolder) != 0) error = errno;
  if (error == 0) {
    ::execve(program, argv, envp);
    error = errno;
  }
  while (::write(report, &error, sizeof error) < 0 && errno == EINTR) {
  }
  ::_exit(127);
}

// fork and exec, for what posix_spawn cannot set up (the parent-death
// signal). The child's group is set on both sides so that a kill of the
// group right after the start cannot miss it. -1 when the program could not
// be started.
pid_t SpawnBound(const std::string& program, char** argv, char** envp, const std::string& workingFolder) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t starter = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    BecomeBoundChild(starter, report[1], program.c_str(), argv, envp,
                     workingFolder.empty() ? nullptr : workingFolder.c_str());
  }
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return -1;
  }
  ::setpgid(pid, pid);
  int error = 0;
  ssize_t got;
  do got = ::read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == 0) return pid;  // exec closed the pipe: the program runs
  int status = 0;
  WaitPid(pid, &status, 0);
  return -1;
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Spawn(const std::string& program, const std::vector<std::string>& args,
                                                const SpawnOptions& options) {
  if (program.empty() || program.front() != '/') return std::nullopt;

  std::vector<std::string> argvStrings{FileNameOf(program)};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = ChildEnvironment(options.extraEnvironment);
  std::vector<char*> argv = PointersOf(argvStrings), envp = PointersOf(envStrings);
  if (options.endsWithStarter) {
    const pid_t pid = SpawnBound(program, argv.data(), envp.data(), options.workingFolder);
    if (pid < 0) return std::nullopt;
    return ChildProcess(pid, /*bound=*/true);
  }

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

ChildProcess::ChildProcess(pid_t pid, bool bound) : pid_(pid) {
  if (bound) cleanupSlot_ = RememberChildGroup(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), cleanupSlot_(other.cleanupSlot_), reaped_(other.reaped_), result_(other.result_) {
  other.pid_ = -1;
  other.cleanupSlot_ = -1;
  other.reaped_ = true;
}

void ChildProcess::Reaped(int status) {
  reaped_ = true;
  result_ = ResultOf(status);
  ForgetChildGroup(cleanupSlot_);
  cleanupSlot_ = -1;
}

ChildProcess::~ChildProcess() {
  if (cleanupSlot_ >= 0) {
    KillGroup();
    return;
  }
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
  Reaped(status);
  return result_;
}

void ChildProcess::Kill() {
  if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
}

void ChildProcess::KillGroup() {
  if (pid_ <= 0) return;
  // The group may hold processes the child started even after it ended.
  if (cleanupSlot_ >= 0) ::kill(-pid_, SIGKILL);
  ForgetChildGroup(cleanupSlot_);
  cleanupSlot_ = -1;
  if (reaped_) return;
  ::kill(pid_, SIGKILL);  // in case it left its group
  Wait();
}

}  // namespace platform
