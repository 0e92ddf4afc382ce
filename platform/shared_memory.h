#pragma once
// Named shared memory (POSIX shm) that another process created; this side
// only ever opens it, never creates it.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/export.h"

namespace platform {

class SCANDESK_EXPORT SharedMemoryView {
 public:
  // name like "/CITIZENCARD_DRIVECARD", mapped for reading and writing;
  // null when nobody created it or it has no size yet.
  static std::unique_ptr<SharedMemoryView> OpenExisting(const std::string& name);
  ~SharedMemoryView();
  void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  SharedMemoryView(void* data, std::size_t size) : data_(data), size_(size) {}
  void* data_;
  std::size_t size_;
};

}  // namespace platform
