#include "platform/shared_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cstring>

namespace {

// A section made the way the other process makes it; unlinked afterwards.
class CreatedSection {
 public:
  CreatedSection(const std::string& name, off_t size) : name_(name) {
    fd_ = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd_ >= 0 && size > 0 && ::ftruncate(fd_, size) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~CreatedSection() {
    if (fd_ >= 0) ::close(fd_);
    ::shm_unlink(name_.c_str());
  }
  bool ok() const { return fd_ >= 0; }
  std::string Read(std::size_t size) const {
    std::string bytes(size, '\0');
    return ::pread(fd_, bytes.data(), size, 0) == static_cast<ssize_t>(size) ? bytes : std::string();
  }

 private:
  std::string name_;
  int fd_ = -1;
};

std::string UniqueName(const char* what) {
  return "/scandesk-test-" + std::string(what) + "-" + std::to_string(::getpid());
}

bool SectionExists(const std::string& name) {
  const int fd = ::shm_open(name.c_str(), O_RDONLY, 0);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

TEST(SharedMemory, OpensOnlyWhatAnotherProcessCreated) {
  const std::string name = UniqueName("absent");
  EXPECT_EQ(platform::SharedMemoryView::OpenExisting(name), nullptr);
  EXPECT_FALSE(SectionExists(name));  // never created by trying
}

TEST(SharedMemory, WritesReachTheCreator) {
  const std::string name = UniqueName("present");
  CreatedSection section(name, 256);
  ASSERT_TRUE(section.ok());
  auto view = platform::SharedMemoryView::OpenExisting(name);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->size(), 256u);
  std::memcpy(view->data(), "W", 2);
  EXPECT_EQ(section.Read(2), std::string("W\0", 2));
}

TEST(SharedMemory, UnsizedSectionGivesNothing) {
  const std::string name = UniqueName("empty");
  CreatedSection section(name, 0);
  ASSERT_TRUE(section.ok());
  EXPECT_EQ(platform::SharedMemoryView::OpenExisting(name), nullptr);
}

}  // namespace
