#include "engines/tess_engine/single_thread_openmp.h"

#include <unistd.h>
#include <cstdlib>

namespace tess_engine {

void EnsureSingleThreadOpenMp(char** argv) {
  if (std::getenv("OMP_THREAD_LIMIT")) return;
  if (::setenv("OMP_THREAD_LIMIT", "1", 1) != 0) return;
  ::execv("/proc/self/exe", argv);
}

}  // namespace tess_engine
