#pragma once
// Which scans the benchmark makes: every kind, level and side, with fixed
// seeds and a fixed mix of turns on the scanner glass.
#include <string>
#include <vector>

#include "tests/cardgen/card_generator.h"

namespace accuracy {

struct PlannedScan {
  cardgen::CardRequest request;
  std::string stem;  // file name without extension; its last letter is the side ("F" or "B"), as the readers want
};

/// The turn of the index-th card of a set: half upright, a quarter upside
/// down, an eighth each a quarter turn either way.
int TurnForIndex(int index);

/// perSet cards per kind and level, each read front and back (the same seed
/// gives both sides of one person). Ordered kind, level, card, side.
std::vector<PlannedScan> PlanScans(int perSet);

/// "identity" or "licence"; "clean" or "hard"; "front" or "back".
const char* KindName(cardgen::CardKind kind);
const char* LevelName(cardgen::ScanLevel level);
const char* SideName(cardgen::CardSide side);

}  // namespace accuracy
