// zone_accuracy: how well the machine-readable zone is read from generated
// chip identity card backs (upright, trimmed as the readers trim), clean and
// hard, over the development layout families. Prints figures; checks
// nothing.
//
//   zone_accuracy [--cards N] [--seed N]
//
// Figures per level: zones valid (every check holds), zones exact (all three
// lines as printed), valid but not exact (a wrong zone the checks let
// through: the figure that must stay 0), each line exact, seconds per card.
#include <leptonica/allheaders.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pix_ptr.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "readers/shared/card_image_preparation.h"
#include "readers/shared/machine_readable_zone_reading.h"
#include "tests/cardgen/card_generator.h"
#include "tests/cardgen/layout_family.h"

namespace {

struct Tally {
  int cards = 0, valid = 0, exact = 0, validWrong = 0, lineExact[3] = {0, 0, 0};
  double seconds = 0;
};

std::vector<cardgen::LayoutFamily> DevelopmentFamilies() {
  std::vector<cardgen::LayoutFamily> families;
  for (const cardgen::FamilyInfo& info : cardgen::AllFamilies())
    if (!info.keptOut) families.push_back(info.family);
  return families;
}

void ReadOne(const cardgen::CardRequest& request, platform::PrivateTempDir& folder, Tally& tally) {
  const cardgen::GeneratedScan scan = cardgen::GenerateScan(request);
  const std::string bmp = folder.NextName("back") + ".bmp", trimmed = folder.NextName("trimmed") + ".bmp";
  std::string error;
  if (!cardgen::WriteScan(scan, bmp, &error)) {
    std::fprintf(stderr, "zone_accuracy: %s\n", error.c_str());
    std::exit(1);
  }
  const auto start = std::chrono::steady_clock::now();
  TrimScanToCard(platform::FromUtf8(bmp).c_str(), platform::FromUtf8(trimmed).c_str());
  const platform::PixPtr card(pixRead(trimmed.c_str()));
  const ZoneReading reading = ReadZoneFromCardBack(card.get());
  tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  bool exact = true;
  for (int line = 0; line < 3; ++line) {
    const bool same = platform::ToUtf8(reading.zone.lines[line]) == scan.truth[3 + line].value;
    tally.lineExact[line] += same;
    exact = exact && same;
  }
  ++tally.cards;
  tally.valid += reading.zone.valid;
  tally.exact += exact;
  tally.validWrong += reading.zone.valid && !exact;
  if (std::getenv("ZONE_ACCURACY_VERBOSE") && !exact)
    std::fprintf(stderr, "seed %llu: %s\n%s\n", static_cast<unsigned long long>(request.seed),
                 reading.zone.problem.c_str(), platform::ToUtf8(reading.zone.lines[0] + u"\n" +
                                                                reading.zone.lines[1] + u"\n" + reading.zone.lines[2])
                                                   .c_str());
}

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

int main(int argc, char** argv) {
  int cards = 40;
  unsigned long long seed = 1000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--cards") cards = std::atoi(argv[i + 1]);
    else if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  platform::PrivateTempDir folder;
  const std::vector<cardgen::LayoutFamily> families = DevelopmentFamilies();
  std::printf("level  cards  valid%%  exact%%  valid-but-wrong  line1%%  line2%%  line3%%  s/card\n");
  for (cardgen::ScanLevel level : {cardgen::ScanLevel::Clean, cardgen::ScanLevel::Hard}) {
    Tally tally;
    for (int i = 0; i < cards; ++i) {
      cardgen::CardRequest request{cardgen::CardKind::ChipIdentityCard, cardgen::CardSide::Back, seed + i, level, 0,
                                   families[i % families.size()]};
      ReadOne(request, folder, tally);
      std::fprintf(stderr, "\r%d/%d", i + 1, cards);
    }
    std::fprintf(stderr, "\n");
    std::printf("%-5s  %5d  %6.1f  %6.1f  %15d  %6.1f  %6.1f  %6.1f  %6.2f\n",
                level == cardgen::ScanLevel::Clean ? "clean" : "hard", tally.cards, Percent(tally.valid, tally.cards),
                Percent(tally.exact, tally.cards), tally.validWrong, Percent(tally.lineExact[0], tally.cards),
                Percent(tally.lineExact[1], tally.cards), Percent(tally.lineExact[2], tally.cards),
                tally.cards ? tally.seconds / tally.cards : 0.0);
  }
  return 0;
}
