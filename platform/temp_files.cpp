#include "platform/temp_files.h"

#include "platform/termination_cleanup.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// TMPDIR, then TMP, then /tmp: the first one that names a folder.
std::string TemporaryParent() {
  for (const char* variable : {"TMPDIR", "TMP"}) {
    const char* value = std::getenv(variable);
    struct stat info;
    if (value && *value && ::stat(value, &info) == 0 && S_ISDIR(info.st_mode)) return value;
  }
  return "/tmp";
}

constexpr std::string_view kFolderPrefix = "scandesk-";

// The owner's process id in "scandesk-<pid>-XXXXXX"; 0 for any other name.
pid_t OwnerOf(std::string_view name) {
  if (!name.starts_with(kFolderPrefix)) return 0;
  name.remove_prefix(kFolderPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != 6 || dash > 9) return 0;
  pid_t pid = 0;
  for (const char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes the folders that runs killed outright left under `parent`: ours
// (same user, a real folder) whose owner process no longer exists.
void RemoveAbandonedFolders(const std::string& parent) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
    const pid_t owner = OwnerOf(entry.path().filename().native());
    struct stat info;
    if (owner <= 0 || owner == ::getpid() || ::lstat(entry.path().c_str(), &info) != 0) continue;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || !ProcessIsGone(owner)) continue;
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace

PrivateTempDir::PrivateTempDir() {
  const std::string parent = TemporaryParent();
  RemoveAbandonedFolders(parent);
  std::string pattern = parent;
  if (pattern.back() != '/') pattern += '/';
  pattern += std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  if (::mkdtemp(pattern.data())) path_ = pattern;  // mkdtemp makes it 0700
  if (!path_.empty()) cleanupSlot_ = RememberTempFolder(path_);
}

PrivateTempDir::~PrivateTempDir() {
  if (path_.empty()) return;
  ForgetTempFolder(cleanupSlot_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string PrivateTempDir::NextName(const std::string& prefix) {
  if (path_.empty()) return {};
  for (;;) {
    std::string candidate = path_ + "/" + prefix + std::to_string(++counter_);
    struct stat info;
    if (::lstat(candidate.c_str(), &info) != 0) return candidate;
  }
}

}  // namespace platform
