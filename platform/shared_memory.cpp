#include "platform/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<SharedMemoryView> SharedMemoryView::OpenExisting(const std::string& name) {
  // Never O_CREAT: the section is another process's; without it we do nothing.
  const int fd = ::shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  struct stat info;
  void* data = MAP_FAILED;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  ::close(fd);
  if (data == MAP_FAILED) return nullptr;
  return std::unique_ptr<SharedMemoryView>(new SharedMemoryView(data, static_cast<std::size_t>(info.st_size)));
}

SharedMemoryView::~SharedMemoryView() { ::munmap(data_, size_); }

}  // namespace platform
