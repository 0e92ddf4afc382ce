#include "bench/accuracy/scan_plan.h"

#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "tests/cardgen/random_source.h"

namespace accuracy {

using cardgen::CardKind;
using cardgen::CardSide;
using cardgen::LayoutFamily;
using cardgen::ScanLevel;

int TurnForIndex(int index) {
  static constexpr int kTurns[] = {0, 180, 0, 90, 0, 180, 0, 270};
  return kTurns[index % 8];
}

const std::vector<CardKind>& MeasuredKinds() {
  static const std::vector<CardKind> kinds = {CardKind::IdentityCard, CardKind::Licence, CardKind::ChipIdentityCard,
                                              CardKind::CardLicence};
  return kinds;
}

const char* KindName(CardKind kind) {
  switch (kind) {
    case CardKind::IdentityCard: return "identity";
    case CardKind::Licence: return "licence";
    case CardKind::ChipIdentityCard: return "chip-id";
    case CardKind::CardLicence: return "card-licence";
  }
  return "";
}
const char* LevelName(ScanLevel level) { return level == ScanLevel::Clean ? "clean" : "hard"; }
const char* SideName(CardSide side) { return side == CardSide::Front ? "front" : "back"; }

namespace {

// Seeds apart per kind and level, so that no two sets show the same people.
// Run seed 0 keeps the first benchmark's seeds in every family.
uint64_t FirstSeed(CardKind kind, ScanLevel level, LayoutFamily family, uint64_t runSeed) {
  const uint64_t kindSet = kind == CardKind::IdentityCard ? 100000 : kind == CardKind::Licence ? 200000 : 300000;
  const uint64_t set = kindSet + (level == ScanLevel::Clean ? 0 : 50000);
  if (runSeed == 0) return set + 1;
  return cardgen::MixSeed(runSeed, set + 1000 * static_cast<uint64_t>(family));
}

int Turn(LayoutFamily family, const cardgen::CardRequest& request, int card) {
  const bool back = request.side == CardSide::Back;
  if (family == LayoutFamily::Classic) return TurnForIndex(back ? card + 1 : card);
  return cardgen::TurnDrawnFromSeed(request.seed, back);
}

// The classic family keeps the first benchmark's names: its scans are made
// as they always were.
std::string Stem(CardKind kind, LayoutFamily family, ScanLevel level, int card, CardSide side) {
  const std::string familyPart = family == LayoutFamily::Classic ? "" : std::string(cardgen::FamilyName(family)) + "_";
  char stem[96];
  const char* kindPart = kind == CardKind::IdentityCard       ? "id"
                         : kind == CardKind::Licence          ? "dl"
                         : kind == CardKind::ChipIdentityCard ? "cid"
                                                              : "cl";
  std::snprintf(stem, sizeof stem, "%s_%s%s_%03d%c", kindPart, familyPart.c_str(),
                LevelName(level), card, side == CardSide::Front ? 'F' : 'B');
  return stem;
}

}  // namespace

void StartCardDrawing(const std::string& workFolder) {
  // Qt wants a runtime folder; without one it makes a lasting one in /tmp.
  const std::string runtimeFolder = workFolder + "/xdg-runtime";
  if (!std::getenv("XDG_RUNTIME_DIR") && ::mkdir(runtimeFolder.c_str(), 0700) == 0)
    ::setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
  cardgen::EnsureGuiApplication();
  std::setlocale(LC_NUMERIC, "C");
}

std::vector<PlannedScan> PlanScans(int perSet, const std::vector<LayoutFamily>& families, uint64_t runSeed) {
  std::vector<PlannedScan> plan;
  for (LayoutFamily family : families) {
    for (CardKind kind : MeasuredKinds()) {
      for (ScanLevel level : {ScanLevel::Clean, ScanLevel::Hard}) {
        const uint64_t firstSeed = FirstSeed(kind, level, family, runSeed);
        for (int card = 0; card < perSet; ++card) {
          for (CardSide side : {CardSide::Front, CardSide::Back}) {
            PlannedScan scan;
            scan.request.kind = kind;
            scan.request.side = side;
            scan.request.level = level;
            scan.request.family = family;
            scan.request.seed = firstSeed + static_cast<uint64_t>(card);
            scan.request.turnDegrees = Turn(family, scan.request, card);
            scan.stem = Stem(kind, family, level, card, side);
            plan.push_back(scan);
          }
        }
      }
    }
  }
  return plan;
}

}  // namespace accuracy
