#include "engines/tess_engine/heap_reuse.h"

#include <malloc.h>

namespace tess_engine {

namespace {

// glibc's largest accepted threshold on 64-bit systems.
constexpr int kHeapBlockLimit = 32 * 1024 * 1024;

}  // namespace

void KeepLargeBlocksInHeap() { mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit); }

}  // namespace tess_engine
