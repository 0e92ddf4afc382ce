#include "platform/temp_files.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

}  // namespace

PrivateTempDir::PrivateTempDir() {
  std::string pattern = TemporaryParent();
  if (pattern.back() != '/') pattern += '/';
  pattern += "scandesk-XXXXXX";
  if (::mkdtemp(pattern.data())) path_ = pattern;  // mkdtemp makes it 0700
}

PrivateTempDir::~PrivateTempDir() {
  if (path_.empty()) return;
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
