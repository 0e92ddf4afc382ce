// scandesk-register-engines FOLDER: registers the engine programs in FOLDER
// in the machine root (SCANDESK_ROOT). Exit codes: 0 done, 1 refused, 2 usage.
#include <cstdio>
#include <string>

#include "engines/register/engine_registration.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: scandesk-register-engines ENGINE_FOLDER\n");
    return 2;
  }
  std::string error;
  if (!engine_registration::RegisterEngines(argv[1], &error)) {
    std::fprintf(stderr, "scandesk-register-engines: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
