// A command-line engine that fails the way installed engines fail, chosen
// by $SCANDESK_FAULT_ENGINE: "crash" dies of a segmentation fault, "fail"
// ends with exit code 1, "silent" ends without writing its output,
// "garbage" writes random bytes where its output goes, "fake-pdf" a file
// that starts like a PDF and is none, "hang" never ends (it starts a child
// that never ends either). When $SCANDESK_FAULT_PIDFILE is set, the process
// ids of the engine and of its child are written there first, one a line.
// Installed as "sprint".
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

namespace {

const char* OutputPath(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "/out") == 0) return argv[i + 1];
  }
  return nullptr;
}

void WritePids(pid_t child) {
  const char* pidFile = std::getenv("SCANDESK_FAULT_PIDFILE");
  if (!pidFile) return;
  const std::string temporary = std::string(pidFile) + ".part";
  std::ofstream(temporary) << ::getpid() << "\n" << child << "\n";
  std::rename(temporary.c_str(), pidFile);
}

[[noreturn]] void Hang() {
  const pid_t child = ::fork();
  if (child == 0) {
    for (;;) ::pause();
  }
  WritePids(child);
  for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = std::getenv("SCANDESK_FAULT_ENGINE");
  const std::string fault = mode ? mode : "";
  const char* output = OutputPath(argc, argv);
  if (fault == "hang") Hang();
  WritePids(0);
  if (fault == "crash") {
    std::signal(SIGSEGV, SIG_DFL);  // no sanitizer handler: a real crash
    std::raise(SIGSEGV);
  }
  if (fault == "fail") return 1;
  if (fault == "garbage" && output) {
    std::mt19937 random(19);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    std::ofstream(output, std::ios::binary) << bytes;
  }
  if (fault == "fake-pdf" && output) std::ofstream(output) << "%PDF-1.4\nthis is not a PDF\n";
  return 0;
}
