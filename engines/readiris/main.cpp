// ReadIris: the DDE OCR engine. Serves service "IRIS", topic "IOCR" until
// "[ENDAPPLICATION]"; keeps Tesseract loaded between recognitions. The
// option -nologo is accepted (there is no window to show anyway).
// Exit codes: 0 ended on request, 1 the service could not be claimed.
#include <cstdio>

#include "engines/readiris/readiris_session.h"
#include "engines/tess_engine/page_reader.h"
#include "engines/tess_engine/single_thread_openmp.h"
#include "platform/dde_server.h"

int main(int, char** argv) {
  tess_engine::EnsureSingleThreadOpenMp(argv);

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
