// ReadIris: the DDE OCR engine. Serves service "IRIS", topic "IOCR" until
// "[ENDAPPLICATION]"; keeps Tesseract loaded between recognitions. The
// option -nologo is accepted (there is no window to show anyway); --help
// prints the usage and starts nothing.
// Exit codes: 0 ended on request, 1 the service could not be claimed, 2 a
// bad command line.
#include <cstdio>
#include <string>

#include "engines/readiris/readiris_session.h"
#include "engines/tess_engine/heap_reuse.h"
#include "engines/tess_engine/page_reader.h"
#include "engines/tess_engine/single_thread_openmp.h"
#include "platform/dde_server.h"

namespace {

constexpr char kUsage[] = "usage: ReadIris [-nologo]\nServes the OCR commands of DDE service IRIS, topic IOCR.\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument != "-nologo") {
      std::fprintf(stderr, "ReadIris: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  tess_engine::EnsureSingleThreadOpenMp(argv);
  tess_engine::KeepLargeBlocksInHeap();

  const std::unique_ptr<platform::DdeServer> server = platform::DdeServer::Listen("IRIS", "IOCR");
  if (!server) {
    std::fprintf(stderr,
                 "ReadIris: cannot serve IRIS/IOCR: another ReadIris answers there, or %s is not a private "
                 "folder of this user\n",
                 platform::DdeFolderPath().c_str());
    return 1;
  }
  tess_engine::PageReader reader;
  readiris::ReadIrisSession session(reader);
  server->Serve([&](std::string_view command) {
    const platform::DdeAnswer answer = session.Handle(command);
    if (session.endRequested()) server->Stop();
    return answer;
  });
  return 0;
}
