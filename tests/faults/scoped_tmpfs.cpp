#include "tests/faults/scoped_tmpfs.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace faults {

ScopedTmpfs::ScopedTmpfs(std::string folder, std::size_t kilobytes) : mountPoint_(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(mountPoint_, error);
  const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
  if (::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
    mounted_ = true;
  } else {
    why_ = std::string("cannot mount a tmpfs here (") + std::strerror(errno) + "); needs the right to mount";
  }
}

ScopedTmpfs::~ScopedTmpfs() {
  if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

bool ScopedTmpfs::MakeReadOnly() {
  if (::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0)
    return true;
  why_ = std::string("cannot make the tmpfs read-only (") + std::strerror(errno) + ")";
  return false;
}

void ScopedTmpfs::Fill() {
  const int fd = ::open(Join("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // Whatever single bytes still fit.
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

}  // namespace faults
