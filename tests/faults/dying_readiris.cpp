// A DDE engine that dies in the middle of a conversation: it serves
// IRIS/IOCR, takes every command up to the first one that starts with
// $SCANDESK_FAULT_DIE_AT (default "[input]"), and ends the process without
// answering that one. Installed as "ReadIris".
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/dde_server.h"

int main() {
  const char* setting = std::getenv("SCANDESK_FAULT_DIE_AT");
  const std::string dieAt = setting ? setting : "[input]";
  const auto server = platform::DdeServer::Listen("IRIS", "IOCR");
  if (!server) return 1;
  server->Serve([&](std::string_view command) {
    if (command.starts_with(dieAt)) ::_exit(9);
    return platform::DdeAnswer::Taken;
  });
  return 0;
}
