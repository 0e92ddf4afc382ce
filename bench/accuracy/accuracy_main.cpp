// accuracy: how well and how fast the two card readers read generated card
// scans, beside plain tesseract on the same scans. Prints figures; checks
// nothing. Progress goes to standard error, figures to standard output.
//
//   accuracy [--per-set N] [--seed N] [--family NAME] [--bin DIR] [--no-anchor] ...
//
// Cards are fresh on every run: their seeds come from the run's seed, taken
// from the clock unless --seed gives it, and printed so that a run can be
// made again. --seed 0 --family classic gives the first benchmark's cards.
//
// Every reader call runs in a fresh accuracy_worker process against a
// private machine root with the bin folder's engines registered; scans,
// results and the root live in one private temporary folder that goes when
// the run ends.

#include <map>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "bench/accuracy/bench_options.h"
#include "bench/accuracy/engine_root.h"
#include "bench/accuracy/figures.h"
#include "bench/accuracy/raw_ocr_anchor.h"
#include "bench/accuracy/reader_call.h"
#include "bench/accuracy/result_lines.h"
#include "bench/accuracy/scan_plan.h"
#include "platform/files.h"
#include "platform/temp_files.h"
#include "readers/shared/result_file.h"

namespace {

using namespace accuracy;

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

struct RunSetup {
  BenchOptions options;
  std::map<cardgen::CardKind, ReaderSetup> readers;  // the kinds measured whose reader is there
  std::string tesseract;
};

ScanScore MeasureScan(const RunSetup& run, const PlannedScan& scan, const std::string& folder) {
  ScanScore score;
  score.scan = scan;
  const cardgen::GeneratedScan generated = cardgen::GenerateScan(scan.request);
  score.truth = generated.truth;
  const std::string image = folder + "/" + scan.stem + ".bmp";
  std::string error;
  if (!cardgen::WriteScan(generated, image, &error)) {
    score.reader.failure = "the scan could not be written: " + error;
    score.readings.resize(score.truth.size());
    return score;
  }

  score.reader = RunReader(run.readers.at(scan.request.kind), image, folder + "/worker.report");
  std::vector<std::string> lines;
  if (score.reader.called && !score.reader.resultPath.empty()) {
    if (auto read = ReadResultFileAsUtf8(score.reader.resultPath)) lines = std::move(*read);
  }
  score.readings = MatchFields(score.truth, lines);

  if (!run.tesseract.empty()) {
    if (const auto text = RawOcrText(run.tesseract, image, folder + "/raw")) {
      score.anchorRan = true;
      for (const cardgen::TruthField& field : score.truth)
        score.anchorFound.push_back(AppearsInRawText(field.value, *text));
    }
  }
  return score;
}

// A kept-out family's scans are counted, never shown one by one.
void ReportProgress(size_t done, size_t all, const ScanScore& score) {
  if (cardgen::IsKeptOut(score.scan.request.family)) {
    std::fprintf(stderr, "[%zu/%zu] a kept-out %s scan\n", done, all, cardgen::FamilyName(score.scan.request.family));
    return;
  }
  int right = 0;
  for (const FieldReading& reading : score.readings) right += reading.exact;
  int anchored = 0;
  for (const bool found : score.anchorFound) anchored += found;
  std::fprintf(stderr, "[%zu/%zu] %s turn %d: ", done, all, score.scan.stem.c_str(), score.scan.request.turnDegrees);
  if (score.reader.called)
    std::fprintf(stderr, "code %d, %.2f s, %d/%zu right", score.reader.code, score.reader.seconds, right,
                 score.truth.size());
  else std::fprintf(stderr, "not read (%s)", score.reader.failure.c_str());
  if (score.anchorRan) std::fprintf(stderr, "; raw OCR %d/%zu", anchored, score.truth.size());
  std::fprintf(stderr, "\n");
}

// The machine is shared: the load beside the clock times tells how far
// other work may have stretched them.
std::string LoadAverage() {
  const std::optional<std::string> text = platform::ReadWholeFile("/proc/loadavg");
  if (!text) return "unknown";
  const size_t third = text->find(' ', text->find(' ', text->find(' ') + 1) + 1);
  return text->substr(0, third);
}

// Never 0, which names the first benchmark's fixed cards.
uint64_t SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const uint64_t seed = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  return seed == 0 ? 1 : seed;
}

std::string FamilyList(const std::vector<cardgen::LayoutFamily>& families) {
  std::string list;
  for (const cardgen::LayoutFamily family : families)
    list += (list.empty() ? "" : ", ") + std::string(cardgen::FamilyName(family)) +
            (cardgen::IsKeptOut(family) ? " (kept out: totals only)" : "");
  return list;
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "accuracy: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  RunSetup run;
  {
    std::string error;
    bool help = false;
    auto options = ParseOptions(argc, argv, &error, &help);
    if (help) {
      std::fputs(Usage().c_str(), stdout);
      return 0;
    }
    if (!options) {
      std::fprintf(stderr, "accuracy: %s\n%s", error.c_str(), Usage().c_str());
      return 2;
    }
    run.options = *options;
  }
  const std::string& bin = run.options.binFolder;
  if (!platform::IsReadableFile(bin + "/accuracy_worker")) return Refuse(bin + "/accuracy_worker is missing");

  platform::PrivateTempDir work;
  if (!work.valid()) return Refuse("cannot create a private temporary folder");
  const std::string root = work.path() + "/root";
  std::string error;
  if (!RegisterEnginesInRoot(bin, root, &error)) return Refuse(error);

  // A kind left out by --kind is neither measured nor needed in the bin folder.
  for (const cardgen::CardKind kind : run.options.kinds) {
    ReaderSetup setup;
    if (PrepareReader(kind, bin, root, &setup)) run.readers[kind] = setup;
  }
  if (run.readers.empty()) return Refuse("no reader to measure in " + bin);
  if (run.options.anchor) {
    run.tesseract = run.options.tesseract.empty() ? FindTesseract() : run.options.tesseract;
    if (run.tesseract.empty()) return Refuse("no tesseract in PATH; give --tesseract or --no-anchor");
  }

  StartCardDrawing(work.path());
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  std::vector<PlannedScan> plan;
  if (!run.options.seedGiven) run.options.seed = SeedFromClock();
  for (const PlannedScan& scan : PlanScans(run.options.perSet, run.options.families, run.options.seed)) {
    if (run.readers.count(scan.request.kind)) plan.push_back(scan);
  }
  std::printf("accuracy: %zu scans (%d per family, kind, side and level), readers from %s\n", plan.size(),
              run.options.perSet, bin.c_str());
  std::printf("seed %llu (made again by --seed %llu); families: %s\n",
              static_cast<unsigned long long>(run.options.seed), static_cast<unsigned long long>(run.options.seed),
              FamilyList(run.options.families).c_str());
  std::printf(
      "seconds: the reader call alone, in a fresh worker process; peak memory: ru_maxrss of that worker "
      "(the reader runs in it) and of the largest OCR engine process it started\n");
  if (!run.tesseract.empty())
    std::printf(
        "raw OCR anchor: %s IMAGE OUT -l tur (OMP_THREAD_LIMIT=1) on the whole scan; a field counts as "
        "found when its value appears in the text, blanks ignored\n",
        run.tesseract.c_str());
  std::printf(
      "a scan named in the figures is made again by: cardgen --kind id|licence|chip-id|card-licence --side front|back "
      "--level clean|hard --seed SEED --turn TURN --family FAMILY --out STEM.bmp\n");
  std::printf("load average at the start: %s\n", LoadAverage().c_str());
  std::fflush(stdout);

  Figures figures;
  size_t done = 0;
  for (const PlannedScan& scan : plan) {
    if (g_stopRequested) break;
    // One folder per scan: whatever the reader writes beside it goes with it.
    const std::string folder = work.path() + "/" + scan.stem;
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    try {
      const ScanScore score = MeasureScan(run, scan, folder);
      if (g_stopRequested) break;  // the interrupt reached the worker too: not a reading
      figures.Add(score);
      ReportProgress(++done, plan.size(), score);
    } catch (const std::exception& failure) {
      return Refuse("generating " + scan.stem + " failed: " + failure.what());
    }
    std::filesystem::remove_all(folder, ignored);
  }
  if (g_stopRequested) std::printf("stopped after %zu of %zu scans\n", done, plan.size());
  std::printf("load average at the end: %s\n", LoadAverage().c_str());
  figures.Print(stdout, !run.tesseract.empty(), run.options.failingFields, run.options.examples);
  return g_stopRequested ? 1 : 0;
}
