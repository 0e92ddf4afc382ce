#pragma once
// Tesseract runs several times faster here with OpenMP held to one thread,
// and OpenMP reads OMP_THREAD_LIMIT only when it is loaded, before main.
// The bridge starts the engines with it set; an engine started otherwise
// starts itself again with it.

namespace tess_engine {

// Returns when OMP_THREAD_LIMIT is set; otherwise sets it to 1 and replaces
// the process with a fresh run of the same program and arguments. When
// that fails the engine goes on as it is (only slower).
void EnsureSingleThreadOpenMp(char** argv);

}  // namespace tess_engine
