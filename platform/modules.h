#pragma once
// Where the running code lives, and loading libraries by full path: never
// from the current folder, never through a search path.
#include <string>

#include "platform/export.h"

namespace platform {

// Folder of the host executable (/proc/self/exe), ending in '/'.
SCANDESK_EXPORT std::string HostExecutableDir();
// Folder of the shared object that holds the given address, ending in '/';
// empty when the address lies in no loaded object.
SCANDESK_EXPORT std::string ModuleDirOf(const void* addressInModule);

class SCANDESK_EXPORT LoadedLibrary {
 public:
  LoadedLibrary() = default;
  // dlopen of an absolute path; a relative path or bare name is refused.
  // loaded() tells, error() says why not.
  explicit LoadedLibrary(const std::string& fullPath);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  void* Symbol(const char* name) const;  // null when missing or not loaded
  void Unload();
  const std::string& error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
