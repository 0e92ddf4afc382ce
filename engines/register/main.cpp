// scandesk-register-engines FOLDER: registers the engine programs in FOLDER
// in the machine root (SCANDESK_ROOT), making the root when it is missing.
// scandesk-register-engines --unregister: removes that registration.
// Exit codes: 0 done, 1 refused, 2 usage; --help prints the usage.
#include <cstdio>
#include <string>

#include "engines/register/engine_registration.h"

int main(int argc, char** argv) {
  constexpr char kUsage[] =
      "usage: scandesk-register-engines ENGINE_FOLDER\n"
      "       scandesk-register-engines --unregister\n";
  const std::string argument = argc == 2 ? argv[1] : "";
  if (argument == "--help" || argument == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 2 || (argument.size() > 1 && argument[0] == '-' && argument != "--unregister")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string error;
  const bool done = argument == "--unregister" ? engine_registration::UnregisterEngines(&error)
                                               : engine_registration::RegisterEngines(argument, &error);
  if (!done) {
    std::fprintf(stderr, "scandesk-register-engines: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
