// cardread: reads card scans with the card readers and prints their fields.
//
//   cardread --id|--licence [--json] IMAGE...
//
// Prints "LABEL: value" lines (UTF-8) per image, or with --json one JSON
// array with an object per image. Progress goes to standard error when
// more than one image is given. Exit code 0 when every image was read, 1
// when any failed, 2 for a bad command line.
#include <cstdio>
#include <string>
#include <vector>

#include "readers/cardread/card_report.h"
#include "readers/cardread/reader_kinds.h"

namespace {

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "cardread: %s\n", problem.c_str());
  std::string usage = "usage: cardread KIND [--json] IMAGE...\n  KIND:\n";
  for (const ReaderKind& kind : ReaderKinds()) usage += std::string("    ") + kind.option + "  " + kind.description + "\n";
  std::fputs(usage.c_str(), problem.empty() ? stdout : stderr);
  return problem.empty() ? 0 : 2;
}

struct CommandLine {
  const ReaderKind* kind = nullptr;
  bool json = false;
  std::vector<std::string> images;
};

// Empty text when the command line is sound, otherwise what is wrong.
std::string Parse(int argc, char** argv, CommandLine& line) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--json") {
      line.json = true;
    } else if (const ReaderKind* kind = FindReaderKind(argument)) {
      if (line.kind && line.kind != kind) return "give one kind of card per run";
      line.kind = kind;
    } else if (argument == "--") {
      for (++i; i < argc; ++i) line.images.push_back(argv[i]);
    } else if (argument.size() > 1 && argument[0] == '-') {
      return "unknown option '" + argument + "'";
    } else {
      line.images.push_back(argument);
    }
  }
  if (!line.kind) return "say which kind of card the images show";
  if (line.images.empty()) return "give at least one image";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) return Usage({});
  CommandLine line;
  if (const std::string problem = Parse(argc, argv, line); !problem.empty()) return Usage(problem);

  std::vector<CardReport> reports;
  bool allRead = true;
  const std::size_t total = line.images.size();
  for (std::size_t i = 0; i < total; ++i) {
    const std::string& image = line.images[i];
    if (total > 1) std::fprintf(stderr, "cardread: [%zu/%zu] %s\n", i + 1, total, image.c_str());
    CardReport report = ReadCardImage(*line.kind, image);
    if (!report.succeeded()) {
      allRead = false;
      std::fprintf(stderr, "cardread: %s: result code %d: %s\n", image.c_str(), report.code,
                   DescribeReaderCode(report.code).c_str());
    }
    if (!line.json) {
      if (total > 1) std::printf("%s== %s ==\n", i > 0 ? "\n" : "", image.c_str());
      std::fputs(ReportAsText(report).c_str(), stdout);
    }
    reports.push_back(std::move(report));
  }
  if (line.json) std::fputs(ReportsAsJson(reports).c_str(), stdout);
  return allRead ? 0 : 1;
}
