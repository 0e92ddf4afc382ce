// A recording stand-in for the DDE engine: serves IRIS/IOCR, appends every
// command to $FAKE_ENGINE_LOG, answers "not processed" to everything when
// $FAKE_READIRIS_ANSWER is "notprocessed" (else taken), writes an empty
// PDF frame ("%PDF-1.4 ... %%EOF") at "[ocr]" to the path of the last "[output](PATH,NEW)", and ends on
// "[ENDAPPLICATION]".
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/dde_server.h"

int main(int argc, char** argv) {
  const char* log = std::getenv("FAKE_ENGINE_LOG");
  if (!log) return 3;
  {
    std::ofstream out(log, std::ios::app);
    out << "program=ReadIris";
    for (int i = 1; i < argc; ++i) out << " " << argv[i];
    out << "\n";
  }
  const char* answerSetting = std::getenv("FAKE_READIRIS_ANSWER");
  const bool notProcessed = answerSetting && std::string(answerSetting) == "notprocessed";
  const auto server = platform::DdeServer::Listen("IRIS", "IOCR");
  if (!server) return 1;
  std::string output;
  server->Serve([&](std::string_view command) {
    std::ofstream(log, std::ios::app) << command << "\n";
    if (command.starts_with("[output](")) output = std::string(command.substr(9, command.rfind(',') - 9));
    if (command == "[ocr]" && !output.empty()) std::ofstream(output) << "%PDF-1.4\n%%EOF\n";
    if (command == "[ENDAPPLICATION]") server->Stop();
    return notProcessed ? platform::DdeAnswer::NotProcessed : platform::DdeAnswer::Taken;
  });
  return 0;
}
