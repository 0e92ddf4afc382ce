#pragma once
// Which scans the benchmark makes: every family, kind, level and side, with
// card seeds drawn from the run's seed. Run seed 0 gives the fixed seeds of
// the first benchmark, so that its figures can be made again.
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

/// perSet cards per family, kind and level, each read front and back (the
/// same seed gives both sides of one person). Ordered family, kind, level,
/// card, side. The classic family lies in the turns of TurnForIndex; the
/// others in a turn drawn from each card's seed, so every family meets every
/// orientation on both sides.
std::vector<PlannedScan> PlanScans(int perSet, const std::vector<cardgen::LayoutFamily>& families, uint64_t runSeed);

/// Makes the process ready to draw cards (Qt's application, a runtime
/// folder inside workFolder when the user has none) and prints numbers in
/// the C form whatever locale Qt takes.
void StartCardDrawing(const std::string& workFolder);

/// The card kinds the benchmark can measure, in the order of its figures.
const std::vector<cardgen::CardKind>& MeasuredKinds();

/// "identity", "licence", "chip-id" or "card-licence"; "clean" or "hard"; "front" or "back".
const char* KindName(cardgen::CardKind kind);
const char* LevelName(cardgen::ScanLevel level);
const char* SideName(cardgen::CardSide side);

}  // namespace accuracy
