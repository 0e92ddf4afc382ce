#pragma once
// An exclusive lock on a file, held while the object lives. The kernel
// drops it when the process ends in any way, so a crashed holder never
// blocks the next one.
#include <chrono>
#include <string>

#include "platform/export.h"

namespace platform {

class SCANDESK_EXPORT FileLock {
 public:
  enum class Outcome { Held, TimedOut, Failed };

  // Creates the lock file when it is missing and waits up to `wait` for the
  // lock. On Failed, errno tells why the file could not be opened or locked.
  FileLock(const std::string& path, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
};

}  // namespace platform
