// A host program for one reader call, as the launcher makes it: the reader
// library is linked at load time, its entry is called once and what came
// back is written down. Tests copy it where they need a host folder of
// their own (its "textmill.ini") or run two at once.
//
//   reader_host id|licence IMAGE INI REPORT
//
// Writes "code N" and "result PATH" (UTF-8) to REPORT and sends standard
// error (where message boxes go without a display) to REPORT.err. Exit
// code 0, or 2 for a bad command line.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/text.h"
#include "readers/citizencard/citizen_card.h"
#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
#include "readers/drivecard/drive_card.h"
#endif

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: reader_host id|licence IMAGE INI REPORT\n");
    return 2;
  }
  const std::string report = argv[4];
  if (!std::freopen((report + ".err").c_str(), "w", stderr)) return 2;
  const std::u16string image = platform::FromUtf8(argv[2]), ini = platform::FromUtf8(argv[3]);
  char16_t result[256] = u"untouched";
  int32_t code = 0;
  if (std::strcmp(argv[1], "id") == 0) {
    code = fnCitizenCard(image.c_str(), ini.c_str(), result, 200);
#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
  } else if (std::strcmp(argv[1], "licence") == 0) {
    code = fnDriveCard(image.c_str(), ini.c_str(), result, 200);
#endif
  } else {
    std::fprintf(stderr, "reader_host: unknown reader '%s'\n", argv[1]);
    return 2;
  }
  std::ofstream(report) << "code " << code << "\nresult " << platform::ToUtf8(result) << "\n";
  return 0;
}
