// A host program for the tests that need "textmill.ini" beside the host
// executable: the tests copy it into a private folder with its own ini. It
// writes its result to "probe-result.txt" beside itself.
//   textmill_probe recognize INPUT OUTPUT   construct, SetLanguage("Turkish"),
//                                           Recognize, Close; prints the result
//   textmill_probe textmill INPUT           fnTEXTMILL; prints its code
//   textmill_probe limit                    prints the engine time limit (s)
#include <cstdio>
#include <cstring>

#include "ocrbridge/host_settings.h"
#include "ocrbridge/ocr_engine.h"
#include "ocrbridge/textmill/textmill.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

void Report(int result) {
  platform::WriteFileAlways(platform::ToUtf8(ocrbridge::HostDir()) + "probe-result.txt", std::to_string(result));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "recognize") == 0) {
    const std::u16string input = platform::FromUtf8(argv[2]);
    const std::u16string output = platform::FromUtf8(argv[3]);
    COcrEngine engine;
    engine.SetLanguage(u"Turkish");
    const int result = engine.Recognize(input.c_str(), output.c_str());
    engine.Close();
    Report(result);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "textmill") == 0) {
    const std::u16string input = platform::FromUtf8(argv[2]);
    Report(fnTEXTMILL(input.c_str()));
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "limit") == 0) {
    Report(static_cast<int>(ocrbridge::EngineTimeLimit().count()));
    return 0;
  }
  std::fprintf(stderr, "usage: textmill_probe recognize INPUT OUTPUT | textmill INPUT | limit\n");
  return 2;
}
