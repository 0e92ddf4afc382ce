// cardread: reads card scans with the card readers and prints their fields.
// The usage text below (kUsage) is the contract; man/cardread.1 repeats it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "readers/cardread/card_json.h"
#include "readers/cardread/card_report.h"
#include "readers/cardread/reader_kinds.h"
#include "readers/cardread/scan_inputs.h"
#include "readers/cardread/zone_agreement.h"

namespace {

constexpr int kExitAllRead = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSomeEmpty = 4;

constexpr char kUsage[] = R"(usage: cardread --id|--licence|--chip-id|--card-licence [OPTION]... INPUT...

Reads scans of Turkish identity cards (--id), driving licences (--licence),
chip identity cards (--chip-id) or card-format driving licences
(--card-licence) and prints the fields each card shows, as "LABEL: value"
lines (UTF-8), or as JSON. For chip identity cards the JSON says per field
whether it agrees with the machine-readable zone of the card's back (the
back read earlier in the run whose file name differs only in its last
letter, F or B).

INPUT is an image file, a folder (its .png, .bmp, .tif, .tiff, .jpg and
.jpeg files, in name order), or - for a list of paths on standard input,
one a line.

  --front, --back  the side every input shows; without them the side comes
                   from a file name whose stem ends in F (front) or B (back),
                   else from the card itself (both sides read, the one whose
                   values pass more checks and fail fewer kept; a card that
                   does not tell is not read)
  --json           one JSON array of a card object per input
  --jsonl          one card object per line, written as each card is read
  --out DIR        keep each reader result file as DIR/<input stem>.txt;
                   without it nothing is written anywhere but to the output
  --trace          print, per field, which reading pass changed it and from
                   what, to standard error
  --version        print the version and the JSON schema version
  --help           print this text

The JSON is described in docs/cardread-json.md (schema version 2).
Progress and a summary (read, empty, failed) go to standard error when more
than one card is read.

Exit codes:
  0  every card was read
  1  an error: a file missing or unreadable, no OCR engine, a reader or
     engine failure, an undecidable side, an output that cannot be written
  2  bad command line
  4  no error, but some card gave no values
)";

int Usage(const std::string& problem) {
  if (problem.empty()) {
    std::fputs(kUsage, stdout);
    return kExitAllRead;
  }
  std::fprintf(stderr, "cardread: %s\ntry 'cardread --help'\n", problem.c_str());
  return kExitUsage;
}

enum class Output { kText, kJson, kJsonLines };

struct CommandLine {
  const ReaderKind* kind = nullptr;
  Output output = Output::kText;
  bool trace = false;
  ReadOptions read;
  std::vector<std::string> inputs;
};

// Empty text when the command line is sound, otherwise what is wrong.
std::string Parse(int argc, char** argv, CommandLine& line) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--json" || argument == "--jsonl") {
      line.output = argument == "--json" ? Output::kJson : Output::kJsonLines;
    } else if (argument == "--front" || argument == "--back") {
      const bool front = argument == "--front";
      if (line.read.front && *line.read.front != front) return "give --front or --back, not both";
      line.read.front = front;
    } else if (argument == "--trace") {
      line.trace = true;
    } else if (argument == "--out") {
      if (++i == argc) return "--out needs a folder";
      line.read.outDir = argv[i];
    } else if (const ReaderKind* kind = FindReaderKind(argument)) {
      if (line.kind && line.kind != kind) return "give one kind of card per run";
      line.kind = kind;
    } else if (argument == "--") {
      for (++i; i < argc; ++i) line.inputs.push_back(argv[i]);
    } else if (argument.size() > 1 && argument[0] == '-') {
      return "unknown option '" + argument + "'";
    } else {
      line.inputs.push_back(argument);
    }
  }
  if (!line.kind) return "say which kind of card the images show (--id, --licence, --chip-id or --card-licence)";
  if (line.inputs.empty()) return "give at least one image, folder or -";
  return {};
}

void PrintText(const CardReport& report, bool batch, bool first) {
  if (batch) std::printf("%s== %s ==\n", first ? "" : "\n", report.file.c_str());
  std::fputs(ReportAsText(report).c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") return Usage({});
    if (argument == "--version") {
      std::printf("cardread %s (JSON schema version %d)\n", SCANDESK_VERSION, kCardJsonVersion);
      return kExitAllRead;
    }
  }
  CommandLine line;
  if (const std::string problem = Parse(argc, argv, line); !problem.empty()) return Usage(problem);
  // The readers' passes append their changes to this file (reading_passes.h).
  if (line.trace) setenv("SCANDESK_TRACE_FILE", "/dev/stderr", 1);
  if (!line.read.outDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(line.read.outDir, error);
    if (!std::filesystem::is_directory(line.read.outDir)) {
      std::fprintf(stderr, "cardread: cannot make the folder %s\n", line.read.outDir.c_str());
      return kExitError;
    }
  }
  std::string inputProblem;
  const std::vector<std::string> images = ExpandInputs(line.inputs, std::cin, inputProblem);
  if (!inputProblem.empty()) {
    std::fprintf(stderr, "cardread: %s\n", inputProblem.c_str());
    return kExitError;
  }

  std::vector<CardReport> reports;
  ZoneBook zones;
  std::size_t read = 0, empty = 0, failed = 0;
  const bool batch = images.size() > 1;
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (batch) std::fprintf(stderr, "cardread: [%zu/%zu] %s\n", i + 1, images.size(), images[i].c_str());
    CardReport report = ReadCardImage(*line.kind, images[i], line.read);
    zones.Mark(report);
    switch (report.status) {
      case ReadStatus::kRead: ++read; break;
      case ReadStatus::kEmpty: ++empty; break;
      case ReadStatus::kFailed: ++failed; break;
    }
    if (report.status != ReadStatus::kRead)
      std::fprintf(stderr, "cardread: %s: %s (reader code %d)\n", report.file.c_str(), report.message.c_str(),
                   report.code);
    if (line.output == Output::kText) PrintText(report, batch, i == 0);
    if (line.output == Output::kJsonLines) std::printf("%s\n", ReportAsJsonLine(report).c_str());
    std::fflush(stdout);
    if (line.output == Output::kJson) reports.push_back(std::move(report));
  }
  if (line.output == Output::kJson) std::fputs(ReportsAsJson(reports).c_str(), stdout);
  if (batch) std::fprintf(stderr, "cardread: %zu read, %zu empty, %zu failed\n", read, empty, failed);
  if (failed > 0) return kExitError;
  return empty > 0 ? kExitSomeEmpty : kExitAllRead;
}
