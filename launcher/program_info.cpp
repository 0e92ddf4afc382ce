#include "launcher/program_info.h"

#include <string_view>

#ifndef SCANDESK_VERSION
#define SCANDESK_VERSION "unknown"
#endif

namespace launcher {
namespace {

constexpr std::string_view kUsage = R"(Usage: scandesk KEY TYPE SIDE
       scandesk --help | --version

Scans one card side, has the reader library read it and writes the printed
fields to Selvorin.txt beside the program (Windows-1254, CR LF, one value a
line); a JPEG copy of the scan goes to Images/KEY.jpg.

  KEY    record key, the JPEG copy's name (no '/', '\' or '..')
  TYPE   0 identity card (Kimlik), 1 driving licence (Ehliyet)
  SIDE   0 front, anything else back

Exit codes:
  0  done: Selvorin.txt holds this card's values
  1  an error stopped the job (the clerk was told why)
  2  bad command line: no argument, bad TYPE or KEY
  3  the clerk cancelled at the empty-feeder question
  4  nothing was read from the card (or no OCR engine is installed)
  5  busy: another job kept scandesk busy past the wait
Read Selvorin.txt only after 0: with any other code this job wrote none.

Settings (scandesk.ini beside the program, section [cfg]; the environment wins):
  Device=NAME          SANE device, as `scanimage -L` lists it (SCANDESK_DEVICE)
  Wait=SECONDS         how long a job waits for another to finish (default 120)
  SCANDESK_SCAN_FILE   an image file that plays the card in the feeder
)";

}  // namespace

std::optional<std::string> ProgramInfoFor(int argc, const char* const* argv) {
  if (argc != 2 || !argv[1]) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help" || option == "-h") return std::string(kUsage);
  if (option == "--version") return "scandesk " SCANDESK_VERSION "\n";
  return std::nullopt;
}

}  // namespace launcher
