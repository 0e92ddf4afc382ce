#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

// A file descriptor closed on every path out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Permissions for the replacement: those of the file it replaces, else what
// a plain create would give.
mode_t ModeForReplacement(const std::string& path) {
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

// Writes beside the destination under a fresh unguessable name and renames
// it into place, so readers see the old file or the whole new one.
template <typename Fill>
bool ReplaceAtomically(const std::string& path, mode_t mode, Fill fill) {
  if (path.empty() || path.back() == '/') return false;
  std::string temporary = FolderOf(path) + "/." + FileNameOf(path) + ".XXXXXX";
  FileDescriptor fd(::mkstemp(temporary.data()));
  if (fd.get() < 0) return false;
  const bool written = fill(fd.get()) && ::fchmod(fd.get(), mode) == 0 && ::fsync(fd.get()) == 0;
  if (!fd.Close() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

// Opens an existing regular file for reading, or gives -1. Opened without
// blocking and checked before any read, so that a FIFO or device at the path
// can neither hang the caller nor be read as a file.
int OpenRegularFileForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat info;
  if (fd < 0) return -1;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool IsReadableFile(const std::string& path) { return FileDescriptor(OpenRegularFileForReading(path)).get() >= 0; }

bool CopyFileOverwrite(const std::string& from, const std::string& to) {
  FileDescriptor source(OpenRegularFileForReading(from));
  struct stat info;
  if (source.get() < 0 || ::fstat(source.get(), &info) != 0) return false;
  return ReplaceAtomically(to, info.st_mode & 07777, [&](int destination) {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
      if (got == 0) return true;
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (!WriteAll(destination, buffer, static_cast<std::size_t>(got))) return false;
    }
  });
}

bool DeleteFileIfExists(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool WriteFileAlways(const std::string& path, std::string_view bytes) {
  return ReplaceAtomically(path, ModeForReplacement(path),
                           [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileDescriptor fd(OpenRegularFileForReading(path));
  if (fd.get() < 0) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return content;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace platform
