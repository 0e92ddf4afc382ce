// accuracy_worker: makes exactly one reader call in a fresh process, as the
// launcher does, and writes what it measured to a report file.
//
//   accuracy_worker LIBRARY ENTRY IMAGE INI REPORT
//
// LIBRARY is the reader's absolute path, ENTRY its export (fnCitizenCard,
// fnDriveCard, fnChipCard or fnCardLicence). The report holds "name=value"
// lines: code, seconds (the call alone, without process start and library
// loading), cpu_seconds (processor
// time of the call in this process and the engines), reader_peak_kb (this
// process's ru_maxrss, the reader running in it), engine_peak_kb (the
// largest ru_maxrss among the OCR engine processes the call started and
// waited for) and result (the path the reader handed back).
// Exit codes: 0 report written, 1 the call could not be made, 2 usage.
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <type_traits>

#include "platform/files.h"
#include "platform/modules.h"
#include "platform/text.h"
#include "readers/chipcard/chip_card.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/cardlicence/card_licence.h"
#include "readers/drivecard/drive_card.h"

namespace {

// Every entry shares one signature; the static_asserts keep it so.
using ReaderEntry = decltype(&fnCitizenCard);
static_assert(std::is_same_v<ReaderEntry, decltype(&fnDriveCard)>);
static_assert(std::is_same_v<ReaderEntry, decltype(&fnCardLicence)>);
static_assert(std::is_same_v<ReaderEntry, decltype(&fnChipCard)>);

constexpr uint32_t kResultUnits = 200;  // what the launcher hands over

int Fail(const std::string& message) {
  std::fprintf(stderr, "accuracy_worker: %s\n", message.c_str());
  return 1;
}

long PeakKb(int who) {
  struct rusage usage {};
  return ::getrusage(who, &usage) == 0 ? usage.ru_maxrss : -1;
}

double Seconds(const struct timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Processor time of this process and of the children it waited for: on a
// shared machine it tells the call's own cost where the clock also counts
// other people's work.
double ProcessorSeconds() {
  double total = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    struct rusage usage {};
    if (::getrusage(who, &usage) == 0) total += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  }
  return total;
}

// The reader may touch the locale; the report stays in the C form.
std::string LocaleFree(double value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  return std::string(text, written.ptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: accuracy_worker LIBRARY ENTRY IMAGE INI REPORT\n");
    return 2;
  }
  const std::string entryName = argv[2];
  if (entryName != "fnCitizenCard" && entryName != "fnDriveCard" && entryName != "fnChipCard" &&
      entryName != "fnCardLicence")
    return Fail("unknown entry " + entryName);

  platform::LoadedLibrary library(argv[1]);
  if (!library.loaded()) return Fail("cannot load " + std::string(argv[1]) + ": " + library.error());
  const auto entry = reinterpret_cast<ReaderEntry>(library.Symbol(entryName.c_str()));
  if (!entry) return Fail(entryName + " is missing in " + argv[1]);

  const std::u16string image = platform::FromUtf8(argv[3]);
  const std::u16string ini = platform::FromUtf8(argv[4]);
  char16_t result[kResultUnits + 1] = {};

  const double processorStart = ProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  const int32_t code = entry(image.c_str(), ini.c_str(), result, kResultUnits);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const double processorSeconds = ProcessorSeconds() - processorStart;

  const std::string report = "code=" + std::to_string(code) + "\nseconds=" + LocaleFree(seconds.count()) +
                             "\ncpu_seconds=" + LocaleFree(processorSeconds) +
                             "\nreader_peak_kb=" + std::to_string(PeakKb(RUSAGE_SELF)) +
                             "\nengine_peak_kb=" + std::to_string(PeakKb(RUSAGE_CHILDREN)) +
                             "\nresult=" + platform::ToUtf8(platform::WideView(result)) + "\n";
  if (!platform::WriteFileAlways(argv[5], report)) return Fail(std::string("cannot write ") + argv[5]);
  return 0;
}
