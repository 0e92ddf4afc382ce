// side_cost_bench: what one card side costs a reader against bare
// `tesseract IMAGE OUT -l tur` on the same scan. Prints figures; checks
// nothing. Progress goes to standard error, figures to standard output.
//
//   side_cost_bench [--pairs N] [--seed N] [--family NAME] [--kind KIND] [--bin DIR] [--tesseract PROGRAM]
//
// For each side of each kind (identity cards and licences unless --kind
// says otherwise) it draws N clean scans (families taken in
// turn, card seeds from the run's seed, which is fixed unless given, so that
// runs before and after a change meet the same cards) and runs one pair on
// each: the reader call in a fresh accuracy_worker, then bare tesseract,
// both with OMP_THREAD_LIMIT=1. Processor time (user+sys, engine processes
// included) is the measure; the clock is printed too but counts whatever
// else the machine runs.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "bench/accuracy/bench_options.h"
#include "bench/accuracy/engine_root.h"
#include "bench/accuracy/raw_ocr_anchor.h"
#include "bench/accuracy/reader_call.h"
#include "bench/accuracy/scan_plan.h"
#include "bench/side_cost/paired_run.h"
#include "platform/files.h"
#include "platform/modules.h"
#include "platform/temp_files.h"

namespace {

using cardgen::CardKind;
using cardgen::CardSide;

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

struct Options {
  int pairs = 3;
  uint64_t seed = 9100;  // apart from the seeds the readers were tuned on
  std::vector<cardgen::LayoutFamily> families;
  std::vector<CardKind> kinds;
  std::string binFolder;
  std::string tesseract;
};

const char kUsage[] =
    "usage: side_cost_bench [--pairs N] [--seed N] [--family NAME|dev|kept-out|all] [--kind KIND] [--bin DIR]\n"
    "                       [--tesseract PROGRAM]\n"
    "  --pairs N           paired runs per side, each on its own clean scan (1 to 50, default 3)\n"
    "  --seed N            the run's seed (default 9100, the same cards on every run)\n"
    "  --family NAME       the layout families whose cards are drawn, in turn (default dev)\n"
    "  --kind KIND         identity, licence, chip-id, card-licence, both (identity and licence,\n"
    "                      the default) or all\n"
    "  --bin DIR           build's bin folder with the readers and engines (default: beside this program)\n"
    "  --tesseract PROGRAM absolute path of bare tesseract (default: from PATH)\n";

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  Options options;
  accuracy::ParseFamilies("dev", &options.families);
  accuracy::ParseKinds("both", &options.kinds);
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name != "--pairs" && name != "--seed" && name != "--family" && name != "--kind" && name != "--bin" &&
        name != "--tesseract") {
      *error = "unknown option '" + name + "'";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      *error = "option " + name + " needs a value";
      return std::nullopt;
    }
    const std::string value = argv[i + 1];
    bool good = true;
    if (name == "--pairs") good = accuracy::ParseCount(value, 1, 50, &options.pairs);
    else if (name == "--seed") good = accuracy::ParseSeed(value, &options.seed);
    else if (name == "--family") good = accuracy::ParseFamilies(value, &options.families);
    else if (name == "--kind") good = accuracy::ParseKinds(value, &options.kinds);
    else if (name == "--bin") options.binFolder = accuracy::WithoutTrailingSlash(value);
    else options.tesseract = value;
    if (!good) {
      *error = "option " + name + " does not take '" + value + "'";
      return std::nullopt;
    }
  }
  if (options.binFolder.empty()) options.binFolder = accuracy::WithoutTrailingSlash(platform::HostExecutableDir());
  if (options.tesseract.empty()) options.tesseract = accuracy::FindTesseract();
  if (options.binFolder.front() != '/' || options.tesseract.empty() || options.tesseract.front() != '/') {
    *error = "--bin and --tesseract must be absolute paths (and tesseract in PATH when not given)";
    return std::nullopt;
  }
  return options;
}

// One clean scan per pair on one side: the i-th card of the i-th family,
// the families taken in turn.
std::vector<accuracy::PlannedScan> SideScans(CardKind kind, CardSide side, const Options& options) {
  std::vector<accuracy::PlannedScan> scans;
  for (int i = 0; i < options.pairs; ++i) {
    const cardgen::LayoutFamily family = options.families[i % options.families.size()];
    int card = 0;
    for (const accuracy::PlannedScan& scan : accuracy::PlanScans(options.pairs, {family}, options.seed)) {
      const cardgen::CardRequest& request = scan.request;
      if (request.kind != kind || request.side != side || request.level != cardgen::ScanLevel::Clean) continue;
      if (card++ == i) scans.push_back(scan);
    }
  }
  return scans;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct SideFigures {
  std::vector<double> readerCpu, bareCpu, cpuRatio, wallRatio;
};

void PrintSide(const char* kind, const char* side, const SideFigures& figures) {
  if (figures.cpuRatio.empty()) return;
  std::printf("%-12s %-6s %12.2f %12.2f %10.2f %10.2f\n", kind, side, Median(figures.readerCpu), Median(figures.bareCpu),
              Median(figures.cpuRatio), Median(figures.wallRatio));
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "side_cost_bench: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::string error;
  const std::optional<Options> options = ParseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "side_cost_bench: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  const std::string& bin = options->binFolder;
  if (!platform::IsReadableFile(bin + "/accuracy_worker")) return Refuse(bin + "/accuracy_worker is missing");

  platform::PrivateTempDir work;
  if (!work.valid()) return Refuse("cannot create a private temporary folder");
  const std::string root = work.path() + "/root";
  if (!accuracy::RegisterEnginesInRoot(bin, root, &error)) return Refuse(error);
  std::map<CardKind, accuracy::ReaderSetup> readers;
  for (const CardKind kind : options->kinds) {
    if (!accuracy::PrepareReader(kind, bin, root, &readers[kind]))
      return Refuse(std::string("the reader of ") + accuracy::KindName(kind) + " cards is needed in " + bin);
  }

  accuracy::StartCardDrawing(work.path());
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  std::printf("side_cost_bench: %d pairs per side on clean scans, seed %llu, readers from %s, bare %s\n",
              options->pairs, static_cast<unsigned long long>(options->seed), bin.c_str(), options->tesseract.c_str());
  std::printf(
      "cpu: user+sys seconds, the reader call with its engine processes against the whole tesseract process; "
      "ratios are medians of the pairs' own ratios; wall counts the machine's other work too\n");
  std::printf("%-12s %-6s %12s %12s %10s %10s\n", "kind", "side", "reader cpu", "bare cpu", "cpu ratio", "wall ratio");
  std::fflush(stdout);

  for (const CardKind kind : options->kinds) {
    for (const CardSide side : {CardSide::Front, CardSide::Back}) {
      SideFigures figures;
      for (const accuracy::PlannedScan& scan : SideScans(kind, side, *options)) {
        if (g_stopRequested) return Refuse("stopped");
        const std::string folder = work.path() + "/" + scan.stem;
        std::error_code ignored;
        std::filesystem::create_directory(folder, ignored);
        const std::string image = folder + "/" + scan.stem + ".bmp";
        if (!cardgen::WriteScan(cardgen::GenerateScan(scan.request), image, &error))
          return Refuse("cannot write " + image + ": " + error);
        const side_cost::PairedRun run = side_cost::RunPair(readers.at(kind), options->tesseract, image, folder);
        std::filesystem::remove_all(folder, ignored);
        if (g_stopRequested) return Refuse("stopped");
        if (!run.ran) return Refuse(scan.stem + ": " + run.failure);
        std::fprintf(stderr,
                     "%s (%s, turn %d): code %d, reader %.2f s cpu %.2f s wall, tesseract %.2f s cpu %.2f s wall\n",
                     scan.stem.c_str(), cardgen::FamilyName(scan.request.family), scan.request.turnDegrees,
                     run.readerCode, run.readerCpu, run.readerWall, run.bareCpu, run.bareWall);
        figures.readerCpu.push_back(run.readerCpu);
        figures.bareCpu.push_back(run.bareCpu);
        figures.cpuRatio.push_back(run.readerCpu / run.bareCpu);
        figures.wallRatio.push_back(run.readerWall / run.bareWall);
      }
      PrintSide(accuracy::KindName(kind), accuracy::SideName(side), figures);
      std::fflush(stdout);
    }
  }
  return 0;
}
