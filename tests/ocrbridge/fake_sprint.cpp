// A recording stand-in for the command-line engine: appends its arguments,
// one per line, its current folder and the environment the bridge sets to
// $FAKE_ENGINE_LOG, and writes an empty PDF frame ("%PDF-1.4 ... %%EOF") to
// the path after "/out" when there is one.
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
  const char* log = std::getenv("FAKE_ENGINE_LOG");
  if (!log) return 3;
  std::ofstream out(log, std::ios::app);
  out << "program=sprint\n";
  for (int i = 1; i < argc; ++i) out << "arg=" << argv[i] << "\n";
  char folder[4096];
  out << "cwd=" << (::getcwd(folder, sizeof folder) ? folder : "?") << "\n";
  const char* threads = std::getenv("OMP_THREAD_LIMIT");
  out << "OMP_THREAD_LIMIT=" << (threads ? threads : "") << "\n";
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  out << "GLIBC_TUNABLES=" << (tunables ? tunables : "") << "\n";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "/out") == 0) std::ofstream(argv[i + 1]) << "%PDF-1.4\n%%EOF\n";
  }
  return 0;
}
