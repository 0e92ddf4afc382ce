#pragma once
// A small tmpfs mounted on a fresh folder for the object's life: a disk
// that fills up, or that refuses every write, even root's. Mounting needs
// the right to mount (root here); without it ok() is false and why() says
// so, and the tests that need it skip.
#include <cstddef>
#include <string>

namespace faults {

class ScopedTmpfs {
 public:
  // Mounts on `folder` (made when missing; left in place afterwards).
  ScopedTmpfs(std::string folder, std::size_t kilobytes);
  ~ScopedTmpfs();
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  bool ok() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::string& path() const { return mountPoint_; }
  std::string Join(const std::string& relative) const { return mountPoint_ + "/" + relative; }

  // Makes the file system read-only. False, with why(), when refused.
  bool MakeReadOnly();
  // Writes a filler file until the file system has no room left.
  void Fill();

 private:
  std::string mountPoint_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace faults
