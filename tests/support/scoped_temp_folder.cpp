#include "tests/support/scoped_temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/temp_files.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

std::string MakeFreshFolder() {
  std::string pattern = fs::temp_directory_path().string() + "/scandesk-test-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    std::perror("ScopedTempFolder: mkdtemp");
    std::abort();
  }
  return pattern;
}

}  // namespace

void RemoveTreeForcibly(const std::string& path) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return;
  if (fs::is_directory(fs::symlink_status(path, error))) {
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
      if (it->is_directory(error) && !it->is_symlink(error)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
      }
    }
  }
  fs::remove_all(path, error);
}

ScopedTempFolder::ScopedTempFolder() : path_(MakeFreshFolder()) {}

ScopedTempFolder::~ScopedTempFolder() { RemoveTreeForcibly(path_); }

}  // namespace test_support
