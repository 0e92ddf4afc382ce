#include "platform/termination_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// Fixed slots, so that the signal handler reads them without allocating or
// locking. A slot's text is complete before its state says Ready.
enum SlotState : int { kFree, kFilling, kReady };

struct FolderSlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
struct GroupSlot {
  std::atomic<int> state{kFree};
  std::atomic<pid_t> group{0};
};

constexpr int kFolderSlots = 16;
constexpr int kGroupSlots = 16;
FolderSlot g_folders[kFolderSlots];
GroupSlot g_groups[kGroupSlots];

template <typename Slot, int N>
int ClaimSlot(Slot (&slots)[N]) {
  for (int i = 0; i < N; ++i) {
    int expected = kFree;
    if (slots[i].state.compare_exchange_strong(expected, kFilling)) return i;
  }
  return -1;
}

// Removes the entries directly inside the folder (one level below too), then
// the folder. Only system calls: it runs inside a signal handler.
void RemoveFolderInHandler(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  alignas(8) char buffer[4096];
  for (;;) {
    const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    if (got <= 0) break;
    for (long offset = 0; offset < got;) {
      auto* entry = reinterpret_cast<struct dirent64*>(buffer + offset);
      offset += entry->d_reclen;
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      if (::unlinkat(fd, name, 0) != 0) ::unlinkat(fd, name, AT_REMOVEDIR);
    }
  }
  ::close(fd);
  ::rmdir(path);
}

void OnTermination(int signal) {
  const int savedErrno = errno;
  CleanUpForTermination();
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  ::sigaction(signal, &defaults, nullptr);
  errno = savedErrno;
  ::raise(signal);  // delivered with the default action once the handler returns
}

void InstallHandlersOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      struct sigaction current {};
      if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
      struct sigaction ours {};
      ours.sa_handler = OnTermination;
      sigfillset(&ours.sa_mask);
      ::sigaction(signal, &ours, nullptr);
    }
  });
}

}  // namespace

int RememberTempFolder(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  InstallHandlersOnce();
  const int slot = ClaimSlot(g_folders);
  if (slot < 0) return -1;
  std::memcpy(g_folders[slot].path, path.c_str(), path.size() + 1);
  g_folders[slot].state.store(kReady);
  return slot;
}

void ForgetTempFolder(int slot) {
  if (slot >= 0 && slot < kFolderSlots) g_folders[slot].state.store(kFree);
}

int RememberChildGroup(pid_t group) {
  if (group <= 1) return -1;
  InstallHandlersOnce();
  const int slot = ClaimSlot(g_groups);
  if (slot < 0) return -1;
  g_groups[slot].group.store(group);
  g_groups[slot].state.store(kReady);
  return slot;
}

void ForgetChildGroup(int slot) {
  if (slot >= 0 && slot < kGroupSlots) g_groups[slot].state.store(kFree);
}

void CleanUpForTermination() {
  for (GroupSlot& slot : g_groups) {
    if (slot.state.load() == kReady) ::kill(-slot.group.load(), SIGKILL);
  }
  for (FolderSlot& slot : g_folders) {
    if (slot.state.load() == kReady) RemoveFolderInHandler(slot.path);
  }
}

}  // namespace platform
