#include "bench/accuracy/scan_plan.h"

#include <cstdio>

namespace accuracy {

using cardgen::CardKind;
using cardgen::CardSide;
using cardgen::ScanLevel;

int TurnForIndex(int index) {
  static constexpr int kTurns[] = {0, 180, 0, 90, 0, 180, 0, 270};
  return kTurns[index % 8];
}

const char* KindName(CardKind kind) { return kind == CardKind::IdentityCard ? "identity" : "licence"; }
const char* LevelName(ScanLevel level) { return level == ScanLevel::Clean ? "clean" : "hard"; }
const char* SideName(CardSide side) { return side == CardSide::Front ? "front" : "back"; }

std::vector<PlannedScan> PlanScans(int perSet) {
  std::vector<PlannedScan> plan;
  for (CardKind kind : {CardKind::IdentityCard, CardKind::Licence}) {
    for (ScanLevel level : {ScanLevel::Clean, ScanLevel::Hard}) {
      // Seeds apart per kind and level, so that no two sets show the same people.
      const uint64_t firstSeed = (kind == CardKind::IdentityCard ? 100000 : 200000) +
                                 (level == ScanLevel::Clean ? 0 : 50000) + 1;
      for (int card = 0; card < perSet; ++card) {
        for (CardSide side : {CardSide::Front, CardSide::Back}) {
          PlannedScan scan;
          scan.request.kind = kind;
          scan.request.side = side;
          scan.request.level = level;
          scan.request.seed = firstSeed + static_cast<uint64_t>(card);
          scan.request.turnDegrees = TurnForIndex(side == CardSide::Front ? card : card + 1);
          char stem[64];
          std::snprintf(stem, sizeof stem, "%s_%s_%03d%c", kind == CardKind::IdentityCard ? "id" : "dl",
                        LevelName(level), card, side == CardSide::Front ? 'F' : 'B');
          scan.stem = stem;
          plan.push_back(scan);
        }
      }
    }
  }
  return plan;
}

}  // namespace accuracy
