// The named layout families the generator draws. Each family is one way of
// printing a card: where labels stand against their values, how dark their
// ink is, which faces print the values, what lies over them. The benchmark
// reports each family apart; the kept-out families are drawn and measured
// but never studied field by field, so their figure stays an honest
// estimate of how the readers do on a look they were not tuned on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cardgen {

enum class LayoutFamily {
  Classic,    // labels above values (inline on a few rows), bright label ink
  Colon,      // "Label: VALUE" on one line, label ink bright to dark
  Inline,     // "Label VALUE" on one line without a colon, label ink bright to dark
  Column,     // labels in a left column, values aligned to its right
  Darktype,   // dark label ink, letter-spaced typewriter values with uneven ink
  Stamped,    // dense guilloche, stamps and signatures over values, a second photo
  Typeline,   // kept out
  Ledger,     // kept out
  Worn,       // faded grey value ink uneven along a line, stains, a glare band, a dirty scanner
  Weathered,  // kept out: worn another way
};

struct FamilyInfo {
  LayoutFamily family;
  const char* name;
  bool keptOut;
};

/// Every family, the development ones first.
const std::vector<FamilyInfo>& AllFamilies();

/// The family's name as the command lines take it, e.g. "colon".
const char* FamilyName(LayoutFamily family);

/// The family called name; nullopt for an unknown name.
std::optional<LayoutFamily> FamilyByName(const std::string& name);

/// True for the families kept out of development.
bool IsKeptOut(LayoutFamily family);

/// The names joined by separator, e.g. for a usage text.
std::string FamilyNames(const char* separator);

/// A turn on the glass (0, 90, 180 or 270) drawn from a card seed and side,
/// each equally likely, for benchmarks that want every orientation.
int TurnDrawnFromSeed(uint64_t seed, bool back);

}  // namespace cardgen
