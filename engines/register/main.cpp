// scandesk-register-engines FOLDER: registers the engine programs in FOLDER
// in the machine root (SCANDESK_ROOT), making the root when it is missing.
// Exit codes: 0 done, 1 refused, 2 usage; --help prints the usage.
#include <cstdio>
#include <string>

#include "engines/register/engine_registration.h"

int main(int argc, char** argv) {
  constexpr char kUsage[] = "usage: scandesk-register-engines ENGINE_FOLDER\n";
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string error;
  if (!engine_registration::RegisterEngines(argv[1], &error)) {
    std::fprintf(stderr, "scandesk-register-engines: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
