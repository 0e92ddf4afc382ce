#pragma once
// A fresh private folder for one test, removed with everything in it (even
// read-only subfolders) when the object goes.
#include <string>

namespace test_support {

class ScopedTempFolder {
 public:
  ScopedTempFolder();  // aborts the test program when no folder can be made
  ~ScopedTempFolder();
  ScopedTempFolder(const ScopedTempFolder&) = delete;
  ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

  // The folder, without a trailing '/'.
  const std::string& path() const { return path_; }
  // path() + "/" + relative.
  std::string Join(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

// Removes a tree, first giving back write and search rights that a test may
// have taken away. Used by the scoped folders; safe on a missing path.
void RemoveTreeForcibly(const std::string& path);

}  // namespace test_support
