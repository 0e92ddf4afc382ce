// Seconds per recognition of one prepared card image for each OCR engine,
// next to the plain `tesseract` command on the same image in the same run.
//
//   ocr_engines_bench [--image PATH] [--runs N]
//
// Without --image a two-level 300-dpi page of Turkish card lines is drawn.
// Figures: the plain command (a process per page), the command-line engine
// (a process per page, as the bridge runs it), the DDE engine kept running
// (one conversation, Tesseract loaded once), and the bridge's whole round
// trip per recognition for both engines (COcrEngine: construct, Recognize,
// Close; the DDE engine is started and ended each time).
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engines/register/engine_registration.h"
#include "ocrbridge/engine_choice.h"
#include "ocrbridge/ocr_engine.h"
#include "platform/dde_client.h"
#include "platform/modules.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "tests/engines/support/rendered_text.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per run, on the wall clock and in processor time. The processor
// time counts this process, its ended children and the process `watched`
// (the DDE engine kept running): on a machine shared with other work it
// is the steadier figure.
struct Figure {
  double wall = 0;
  double cpu = 0;
};

double ProcessCpuSeconds(pid_t pid) {
  if (pid <= 0) return 0;
  std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!stat) return 0;
  char buffer[1024] = {};
  const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, stat);
  std::fclose(stat);
  const char* afterName = std::strrchr(buffer, ')');
  if (!got || !afterName) return 0;
  unsigned long utime = 0, stime = 0;
  // Fields 14 and 15 (utime, stime) after "pid (name) state ...".
  std::sscanf(afterName + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double OwnAndChildrenCpuSeconds() {
  double seconds = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    ::getrusage(who, &usage);
    seconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  return seconds;
}

Figure SecondsPerRun(int runs, const std::function<bool(int)>& run, pid_t watched = -1) {
  const Clock::time_point start = Clock::now();
  const double cpuStart = OwnAndChildrenCpuSeconds() + ProcessCpuSeconds(watched);
  for (int i = 0; i < runs; ++i) {
    if (!run(i)) {
      std::fprintf(stderr, "ocr_engines_bench: run %d failed\n", i);
      std::exit(1);
    }
  }
  const double cpu = OwnAndChildrenCpuSeconds() + ProcessCpuSeconds(watched) - cpuStart;
  return {std::chrono::duration<double>(Clock::now() - start).count() / runs, cpu / runs};
}

bool RunProgram(const std::string& program, const std::vector<std::string>& args) {
  auto child = platform::ChildProcess::Spawn(program, args, {{"OMP_THREAD_LIMIT=1"}, ""});
  if (!child) return false;
  const platform::WaitResult result = child->Wait();
  return result.outcome == platform::WaitOutcome::Exited && result.code == 0;
}

void ChooseEngine(const char16_t* name) {
  platform::RegistryValue value{platform::RegistryType::String, std::vector<uint8_t>(50, 0)};
  for (std::size_t i = 0; name[i]; ++i) value.data[2 * i] = static_cast<uint8_t>(name[i]);
  platform::RegistryKey::Create(ocrbridge::kEngineChoiceKey)->Set(u"Engine", value);
}

// The DDE engine kept running: one conversation, one job per run.
Figure KeptDdeEngine(const std::string& bin, const std::string& image, const std::string& work, int runs) {
  auto engine = platform::ChildProcess::Spawn(bin + "ReadIris", {"-nologo"}, {{"OMP_THREAD_LIMIT=1"}, ""});
  const auto client = platform::DdeClient::Register();
  std::unique_ptr<platform::DdeConversation> conversation;
  for (int attempt = 0; engine && client && attempt < 500 && !conversation; ++attempt) {
    conversation = client->Connect("IRIS", "IOCR");
    if (!conversation) usleep(10000);
  }
  if (!conversation) {
    std::fprintf(stderr, "ocr_engines_bench: the DDE engine did not answer\n");
    std::exit(1);
  }
  const std::chrono::minutes limit(5);
  auto job = [&](int i) {
    const std::string output = work + "/dde" + std::to_string(i) + ".pdf";
    for (const std::string& command : std::vector<std::string>{
             "[LANGUAGE_OCR](30)", "[FORCE_AS_300DPI](on)", "[AUTO_ORIENTATION](on)", "[PAGE_DESKEW](on)",
             "[fmttext](54,1,0)", "[output](" + output + ",NEW)", "[input](" + image + ")"}) {
      conversation->Execute(command + '\0', limit);
    }
    return conversation->Execute(std::string("[ocr]") + '\0', limit) == platform::DdeAnswer::Taken;
  };
  job(0);  // loads Tesseract, as the first page of a session does
  const Figure seconds = SecondsPerRun(runs, job, engine->pid());
  conversation->Execute(std::string("[ENDAPPLICATION]") + '\0', limit);
  conversation.reset();
  engine->Wait(std::chrono::seconds(10));
  return seconds;
}

Figure BridgeRoundTrip(const char16_t* engineName, const std::string& image, const std::string& work, int runs) {
  ChooseEngine(engineName);
  const std::u16string input = platform::FromUtf8(image);
  return SecondsPerRun(runs, [&](int i) {
    const std::u16string output = platform::FromUtf8(work + "/bridge" + std::to_string(i) + ".pdf");
    COcrEngine engine;         // the test tree has no textmill.ini: it writes "FineReader"...
    ChooseEngine(engineName);  // ...so the choice is set again, as a read-only store would keep it
    engine.SetLanguage(u"Turkish");
    const int result = engine.Recognize(input.c_str(), output.c_str());
    engine.Close();
    return result == 1;
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::string image;
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--image") == 0) image = argv[i + 1];
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  platform::PrivateTempDir work;
  if (!work.valid()) return 1;
  ::setenv("SCANDESK_ROOT", (work.path() + "/root").c_str(), 1);
  const std::string bin = platform::HostExecutableDir();
  std::string error;
  if (!engine_registration::RegisterEngines(bin, &error)) {
    std::fprintf(stderr, "ocr_engines_bench: %s\n", error.c_str());
    return 1;
  }
  if (image.empty()) {
    image = work.path() + "/card.tif";
    std::vector<std::string> lines = ocr_test_images::TurkishCardLines();
    lines.insert(lines.end(), {"BABA ADI MEHMET", "ANA ADI FATMA", "DOĞUM TARİHİ 01.02.1980", "MEDENİ HALİ EVLİ"});
    ocr_test_images::SaveTextPage(lines, image);
  }

  const Figure plain = SecondsPerRun(runs, [&](int i) {
    return RunProgram("/usr/bin/tesseract",
                      {image, work.path() + "/plain" + std::to_string(i), "-l", "tur", "--dpi", "300", "pdf"});
  });
  const Figure sprint = SecondsPerRun(runs, [&](int i) {
    return RunProgram(bin + "sprint",
                      {image, "/Lang", "Turkish", "/out", work.path() + "/sprint" + std::to_string(i) + ".pdf"});
  });
  const Figure kept = KeptDdeEngine(bin, image, work.path(), runs);
  const Figure bridgeSprint = BridgeRoundTrip(u"FineReader", image, work.path(), runs);
  const Figure bridgeDde = BridgeRoundTrip(u"ReadIris", image, work.path(), runs);

  std::printf("image: %s, %d runs each\n", image.c_str(), runs);
  std::printf("%-44s %8s %8s %8s %8s\n", "", "wall s", "ratio", "cpu s", "ratio");
  const auto row = [&](const char* what, const Figure& figure) {
    std::printf("%-44s %8.3f %8.2f %8.3f %8.2f\n", what, figure.wall, figure.wall / plain.wall, figure.cpu,
                figure.cpu / plain.cpu);
  };
  row("plain tesseract command (PDF)", plain);
  row("command-line engine sprint (PDF)", sprint);
  row("DDE engine ReadIris kept running (PDF)", kept);
  row("bridge round trip, command-line engine", bridgeSprint);
  row("bridge round trip, DDE engine (start+end)", bridgeDde);
  return 0;
}
