#pragma once
// The accuracy benchmark's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/cardgen/card_generator.h"
#include "tests/cardgen/layout_family.h"

namespace accuracy {

struct BenchOptions {
  int perSet = 20;                              // scans per kind, side and level
  std::string binFolder;                        // readers, engines, settings files; default: beside this program
  std::string tesseract;                        // the raw-OCR anchor's program; default: found in PATH
  bool anchor = true;                           // run the raw-OCR anchor
  int examples = 3;                             // misreadings shown per failing field
  int failingFields = 5;                        // failing fields listed per kind and level
  std::vector<cardgen::CardKind> kinds;         // the kinds measured (--kind), in the order of MeasuredKinds
  bool seedGiven = false;                       // --seed given; otherwise the run's seed comes from the clock
  uint64_t seed = 0;                            // the run's seed: 0 gives the fixed seeds of the first benchmark
  std::vector<cardgen::LayoutFamily> families;  // in the order of AllFamilies
};

/// Parses argv. On a bad command line returns nullopt and puts the message
/// (with the usage) in *error; --help gives nullopt with *help set.
std::optional<BenchOptions> ParseOptions(int argc, char** argv, std::string* error, bool* help);

/// Pieces the benchmarks' command lines share. Each is false on text that
/// is not wholly its form: a whole number from low to high, a seed, a
/// family's name or "dev", "kept-out" or "all" for a group of them, a kind
/// of card or "both" (identity cards and licences) or "all".
bool ParseCount(const std::string& text, int low, int high, int* value);
bool ParseSeed(const std::string& text, uint64_t* value);
bool ParseFamilies(const std::string& text, std::vector<cardgen::LayoutFamily>* families);
bool ParseKinds(const std::string& text, std::vector<cardgen::CardKind>* kinds);
std::string WithoutTrailingSlash(std::string folder);

/// The usage text.
const std::string& Usage();

}  // namespace accuracy
