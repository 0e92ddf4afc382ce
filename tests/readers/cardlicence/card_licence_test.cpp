// fnCardLicence end to end: generated card-format licences through the
// preparation and the real OCR engine, registered in a private machine
// root, lying in every turn; result codes, labels, values and the hand-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/cardlicence/card_licence.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/result_file.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/readers/shared/reader_end_to_end.h"
#include "tests/support/test_support.h"

namespace {

using cardgen::CardRequest;
using cardgen::CardSide;

class CardLicenceTest : public ReaderEndToEndTest {
 protected:
  CardLicenceTest() : ReaderEndToEndTest(fnCardLicence, "CL4123", {"F", "B"}) {}

  std::vector<cardgen::TruthField> WriteCard(CardSide side, uint64_t seed, int turn, const std::string& path) {
    CardRequest request;
    request.kind = cardgen::CardKind::CardLicence;
    request.side = side;
    request.seed = seed;
    request.turnDegrees = turn;
    return card_scans::WriteCard(request, path);
  }
};

std::string LabelOf(const std::string& line) { return line.substr(0, line.find(" / ") + 3); }

TEST_F(CardLicenceTest, ReadsGeneratedCardsWhicheverWayTheyLie) {
  struct Side {
    CardSide side;
    uint64_t seed;
    int turn;
  };
  const Side sides[] = {{CardSide::Front, 3, 0}, {CardSide::Front, 4, 180}, {CardSide::Front, 6, 90},
                        {CardSide::Back, 3, 0},  {CardSide::Back, 4, 180},  {CardSide::Back, 9, 270}};
  int equal = 0, total = 0;
  std::string misses;
  for (const Side& s : sides) {
    const bool front = s.side == CardSide::Front;
    const std::string stem = "card" + std::to_string(s.seed) + "_" + std::to_string(s.turn) + (front ? "F" : "B");
    SCOPED_TRACE(stem);
    const std::vector<cardgen::TruthField> truth = WriteCard(s.side, s.seed, s.turn, work_.Join(stem + ".bmp"));
    ASSERT_EQ(Read(work_.Join(stem + ".bmp"), test_support::BinPath("CL4123.ini")), 1);
    EXPECT_EQ(Buffer(), work_.Join(stem + ".txt"));
    const auto lines = ReadResultFileAsUtf8(Buffer());
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), truth.size());
    for (std::size_t i = 0; i < truth.size(); ++i, ++total) {
      EXPECT_EQ(LabelOf((*lines)[i]), truth[i].label);
      if ((*lines)[i] == truth[i].Line()) ++equal;
      else misses += "\n  " + truth[i].Line() + " read as \"" + (*lines)[i] + "\"";
    }
  }
  // The engine now and then loses a letter or a restriction code; the rest
  // reads exactly.
  EXPECT_GE(equal * 100, total * 95) << equal << " of " << total << " values equal the truth:" << misses;
}

}  // namespace
