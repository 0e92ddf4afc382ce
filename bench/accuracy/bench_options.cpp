#include "bench/accuracy/bench_options.h"

#include <charconv>

#include "bench/accuracy/scan_plan.h"
#include "platform/modules.h"

namespace accuracy {

bool ParseCount(const std::string& text, int low, int high, int* value) {
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, *value);
  return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end && *value >= low && *value <= high;
}

bool ParseSeed(const std::string& text, uint64_t* value) {
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, *value);
  return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

bool ParseFamilies(const std::string& text, std::vector<cardgen::LayoutFamily>* families) {
  families->clear();
  for (const cardgen::FamilyInfo& info : cardgen::AllFamilies()) {
    const bool wanted =
        text == "all" || text == info.name || (text == "dev" && !info.keptOut) || (text == "kept-out" && info.keptOut);
    if (wanted) families->push_back(info.family);
  }
  return !families->empty();
}

bool ParseKinds(const std::string& text, std::vector<cardgen::CardKind>* kinds) {
  kinds->clear();
  for (const cardgen::CardKind kind : MeasuredKinds()) {
    const bool oldKind = kind == cardgen::CardKind::IdentityCard || kind == cardgen::CardKind::Licence;
    if (text == "all" || text == KindName(kind) || (text == "both" && oldKind)) kinds->push_back(kind);
  }
  return !kinds->empty();
}
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

const std::string& Usage() {
  static const std::string usage =
      "usage: accuracy [--per-set N] [--bin DIR] [--tesseract PROGRAM] [--no-anchor]\n"
      "                [--examples N] [--failing-fields N] [--kind KIND]\n"
      "                [--seed N] [--family NAME|dev|kept-out|all]\n"
      "  --per-set N         scans per family, kind, side and level (1 to 500, default 20)\n"
      "  --bin DIR           build's bin folder with the readers and engines (default: beside accuracy)\n"
      "  --tesseract PROGRAM absolute path of the raw-OCR anchor's tesseract (default: from PATH)\n"
      "  --no-anchor         skip the raw-OCR anchor\n"
      "  --examples N        misreadings shown per failing field (default 3)\n"
      "  --failing-fields N  failing fields listed per kind and level (default 5)\n"
      "  --kind KIND         identity, licence, chip-id, card-licence, both (identity and\n"
      "                      licence) or all (default all)\n"
      "  --seed N            the run's seed, printed by every run (default: from the clock, fresh cards each\n"
      "                      run); 0 gives the fixed cards of the first benchmark\n"
      "  --family NAME       one layout family (" +
      cardgen::FamilyNames(", ") +
      "),\n"
      "                      or dev, kept-out or all (default all); kept-out families show totals only\n";
  return usage;
}

std::optional<BenchOptions> ParseOptions(int argc, char** argv, std::string* error, bool* help) {
  BenchOptions options;
  *help = false;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      *help = true;
      return std::nullopt;
    }
    if (name == "--no-anchor") {
      options.anchor = false;
      continue;
    }
    if (name != "--per-set" && name != "--bin" && name != "--tesseract" && name != "--examples" &&
        name != "--failing-fields" && name != "--kind" && name != "--seed" && name != "--family") {
      *error = "unknown option '" + name + "'";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      *error = "option " + name + " needs a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    bool good = true;
    if (name == "--per-set") good = ParseCount(value, 1, 500, &options.perSet);
    else if (name == "--examples") good = ParseCount(value, 0, 100, &options.examples);
    else if (name == "--failing-fields") good = ParseCount(value, 0, 100, &options.failingFields);
    else if (name == "--kind") {
      good = ParseKinds(value, &options.kinds);
    } else if (name == "--seed") {
      good = ParseSeed(value, &options.seed);
      options.seedGiven = true;
    } else if (name == "--family") {
      good = ParseFamilies(value, &options.families);
    } else if (name == "--bin") options.binFolder = WithoutTrailingSlash(value);
    else options.tesseract = value;
    if (!good) {
      if (name == "--kind")
        *error = "option --kind takes identity, licence, chip-id, card-licence, both or all, not '" + value + "'";
      else if (name == "--family")
        *error = "option --family takes " + cardgen::FamilyNames(", ") + ", dev, kept-out or all, not '" + value + "'";
      else *error = "option " + name + " takes a whole number in its range, not '" + value + "'";
      return std::nullopt;
    }
  }
  if (options.families.empty()) ParseFamilies("all", &options.families);
  if (options.kinds.empty()) ParseKinds("all", &options.kinds);
  if (options.binFolder.empty()) options.binFolder = WithoutTrailingSlash(platform::HostExecutableDir());
  if (options.binFolder.front() != '/') {
    *error = "--bin must be an absolute folder, not '" + options.binFolder + "'";
    return std::nullopt;
  }
  if (!options.tesseract.empty() && options.tesseract.front() != '/') {
    *error = "--tesseract must be an absolute path, not '" + options.tesseract + "'";
    return std::nullopt;
  }
  return options;
}

}  // namespace accuracy
