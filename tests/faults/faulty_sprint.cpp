// A command-line engine that fails the way installed engines fail, chosen
// by $SCANDESK_FAULT_ENGINE: "crash" dies of a segmentation fault,
// "silent" ends without writing its output, "garbage" writes a file that
// is no PDF where a PDF is asked for (and nothing for other outputs).
// Installed as "sprint".
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const char* mode = std::getenv("SCANDESK_FAULT_ENGINE");
  const std::string fault = mode ? mode : "";
  if (fault == "crash") {
    std::signal(SIGSEGV, SIG_DFL);  // no sanitizer handler: a real crash
    std::raise(SIGSEGV);
  }
  if (fault == "garbage") {
    for (int i = 1; i + 1 < argc; ++i) {
      const std::string output = argv[i + 1];
      if (std::strcmp(argv[i], "/out") == 0 && output.ends_with(".pdf")) {
        std::ofstream(output) << "%PDF-1.4\nthis is not a PDF\n";
      }
    }
  }
  return 0;
}
