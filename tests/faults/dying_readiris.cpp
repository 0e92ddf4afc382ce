// A DDE engine that fails its conversation, chosen by
// $SCANDESK_FAULT_READIRIS: "die" (the default) serves IRIS/IOCR, takes
// every command up to the first one that starts with $SCANDESK_FAULT_DIE_AT
// (default "[input]") and ends the process without answering that one;
// "mute" serves but never answers a command; "deaf" never opens its server.
// When $SCANDESK_FAULT_PIDFILE is set, its process id is written there
// first. Installed as "ReadIris".
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/dde_server.h"

namespace {

std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

void WritePid() {
  const std::string pidFile = Setting("SCANDESK_FAULT_PIDFILE", "");
  if (pidFile.empty()) return;
  std::ofstream(pidFile + ".part") << ::getpid() << "\n0\n";
  std::rename((pidFile + ".part").c_str(), pidFile.c_str());
}

}  // namespace

int main() {
  const std::string mode = Setting("SCANDESK_FAULT_READIRIS", "die");
  const std::string dieAt = Setting("SCANDESK_FAULT_DIE_AT", "[input]");
  WritePid();
  if (mode == "deaf") {
    for (;;) ::pause();
  }
  const auto server = platform::DdeServer::Listen("IRIS", "IOCR");
  if (!server) return 1;
  server->Serve([&](std::string_view command) {
    if (mode == "mute") {
      for (;;) ::pause();
    }
    if (command.starts_with(dieAt)) ::_exit(9);
    return platform::DdeAnswer::Taken;
  });
  return 0;
}
