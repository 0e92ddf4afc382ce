// fnChipCard end to end: generated chip identity card scans through the
// preparation, the real OCR engine and the zone reader, registered in a
// private machine root; the result file, the zone's status and the codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "readers/chipcard/chip_card.h"
#include "readers/shared/result_file.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/readers/shared/reader_end_to_end.h"
#include "tests/support/test_support.h"

namespace {

using cardgen::CardRequest;
using cardgen::CardSide;

class ChipCardTest : public ReaderEndToEndTest {
 protected:
  ChipCardTest() : ReaderEndToEndTest(fnChipCard, "CC4123", {"F", "B"}) {}

  std::vector<cardgen::TruthField> WriteChipCard(CardSide side, uint64_t seed, int turn, const std::string& path,
                                                 cardgen::LayoutFamily family = cardgen::LayoutFamily::Classic) {
    return card_scans::WriteCard({cardgen::CardKind::ChipIdentityCard, side, seed, cardgen::ScanLevel::Clean, turn,
                                  family},
                                 path);
  }

  // Reads `scan` and holds every line of its result against the truth.
  void ExpectReadAsPrinted(const std::string& scan, const std::vector<cardgen::TruthField>& truth) {
    ASSERT_EQ(Read(scan, ShippedSettingsWith("")), 1);
    const auto lines = ReadResultFileAsUtf8(Buffer());
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), truth.size());
    for (std::size_t i = 0; i < truth.size(); ++i) EXPECT_EQ((*lines)[i], truth[i].Line());
  }
};

TEST_F(ChipCardTest, ReadsBothSidesOfOneCardWhicheverWayTheyLie) {
  struct Case {
    CardSide side;
    int turn;
    cardgen::LayoutFamily family;
  };
  // Upright, upside down and a quarter turn off; labels above their values
  // and labels beside them; on a back turned over, the zone lies at the top.
  const Case cases[] = {{CardSide::Front, 0, cardgen::LayoutFamily::Classic},
                        {CardSide::Back, 180, cardgen::LayoutFamily::Classic},
                        {CardSide::Front, 90, cardgen::LayoutFamily::Inline},
                        {CardSide::Back, 270, cardgen::LayoutFamily::Inline}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.turn) + (c.side == CardSide::Front ? " front" : " back"));
    const std::string scan = work_.Join(c.side == CardSide::Front ? "20080808F.BMP" : "20080808B.BMP");
    const auto truth = WriteChipCard(c.side, 11, c.turn, scan, c.family);
    ExpectReadAsPrinted(scan, truth);
  }
}

// A back without a zone that passes its checks hands over no zone line,
// and says so.
TEST_F(ChipCardTest, ABackWithoutAValidZoneHandsOverNoZoneLine) {
  const std::string scan = work_.Join("20080808B.bmp");
  card_scans::WriteBlankCard(scan);
  ASSERT_EQ(Read(scan, ShippedSettingsWith("")), 1);
  const auto lines = ReadResultFile(Buffer());
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), static_cast<std::size_t>(kChipBackFieldCount));
  for (const ResultLine& line : *lines) {
    if (line.label == u"MRZ DURUMU") EXPECT_EQ(line.value, u"HATALI");
    else EXPECT_EQ(line.value, u"") << platform::ToUtf8(line.label);
  }
}

TEST_F(ChipCardTest, RefusedInputsLeaveTheBufferUntouched) {
  EXPECT_EQ(Read(work_.Join("missingF.bmp"), ""), -2);
  EXPECT_TRUE(BufferUntouched());
  EXPECT_EQ(Read(work_.Join(std::string(300, 'a') + "F.bmp"), ""), kReaderPathTooLong);
  EXPECT_TRUE(BufferUntouched());
  const std::string image = work_.Join("20080808F.BMP");
  test_support::WriteBytes(image, "not read");
  EXPECT_EQ(Read(image, ShippedSettingsChanging("e=130", "e=300")), kReaderBadSettings);
  EXPECT_TRUE(BufferUntouched());
  EXPECT_EQ(Read(image, ShippedSettingsWith("")), kReaderUndecodableScan) << "no image";
  EXPECT_TRUE(BufferUntouched());
  EXPECT_FALSE(std::filesystem::exists(work_.Join("20080808F.txt")));
}

}  // namespace
