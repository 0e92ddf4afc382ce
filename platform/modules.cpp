#include "platform/modules.h"

#include <dlfcn.h>
#include <unistd.h>
#include <climits>
#include <cstdlib>

namespace platform {

namespace {

std::string FolderWithSlash(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string HostExecutableDir() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  return FolderWithSlash(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string ModuleDirOf(const void* addressInModule) {
  Dl_info info{};
  if (!::dladdr(addressInModule, &info) || !info.dli_fname || !*info.dli_fname) return {};
  // The main program may be reported by the name it was started with.
  char resolved[PATH_MAX];
  if (::realpath(info.dli_fname, resolved)) return FolderWithSlash(resolved);
  return HostExecutableDir();
}

LoadedLibrary::LoadedLibrary(const std::string& fullPath) {
  // Only an absolute path: a bare name would go through the search path,
  // a relative one would load from the current folder.
  if (fullPath.empty() || fullPath.front() != '/') {
    error_ = "not an absolute path: " + fullPath;
    return;
  }
  handle_ = ::dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = ::dlerror();
    error_ = reason ? reason : "cannot load " + fullPath;
  }
}

LoadedLibrary::~LoadedLibrary() { Unload(); }

void* LoadedLibrary::Symbol(const char* name) const { return handle_ && name ? ::dlsym(handle_, name) : nullptr; }

void LoadedLibrary::Unload() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace platform
