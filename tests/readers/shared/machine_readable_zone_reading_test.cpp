// The zone read from generated chip identity card backs through the
// readers' trimming and the real Tesseract.
#include "readers/shared/machine_readable_zone_reading.h"

#include <gtest/gtest.h>

#include <cctype>
#include <leptonica/allheaders.h>

#include "platform/pix_ptr.h"
#include "platform/text.h"
#include "readers/shared/card_image_preparation.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/support/scoped_temp_folder.h"

namespace {

using cardgen::CardKind;
using cardgen::CardSide;
using cardgen::ScanLevel;

class ZoneReadingTest : public ::testing::Test {
 protected:
  // The generated back, trimmed to the card as the readers trim it, and its
  // zone lines as the card prints them.
  platform::PixPtr TrimmedBack(uint64_t seed, ScanLevel level, std::u16string& zoneLines) {
    const std::string scan = folder_.Join("back" + std::to_string(seed) + ".bmp");
    const std::string trimmed = folder_.Join("trimmed" + std::to_string(seed) + ".bmp");
    for (const cardgen::TruthField& field :
         card_scans::WriteCard({CardKind::ChipIdentityCard, CardSide::Back, seed, level}, scan))
      // "MRZ 1" to "MRZ 3"; the zone's status line follows them.
      if (field.label.rfind("MRZ ", 0) == 0 && std::isdigit(static_cast<unsigned char>(field.label[4])))
        zoneLines += platform::FromUtf8(field.value) + u"\n";
    TrimScanToCard(platform::FromUtf8(scan).c_str(), platform::FromUtf8(trimmed).c_str());
    return platform::PixPtr(pixRead(trimmed.c_str()));
  }

  test_support::ScopedTempFolder folder_;
};

std::u16string Lines(const MachineReadableZone& zone) {
  return zone.lines[0] + u"\n" + zone.lines[1] + u"\n" + zone.lines[2] + u"\n";
}

TEST_F(ZoneReadingTest, ZoneOfCleanAndHardScansReadWithEveryCheckHolding) {
  for (const auto& [seed, level] : {std::pair{21u, ScanLevel::Clean}, std::pair{22u, ScanLevel::Hard}}) {
    std::u16string truth;
    const platform::PixPtr back = TrimmedBack(seed, level, truth);
    ASSERT_TRUE(back);
    const ZoneReading reading = ReadZoneFromCardBack(back.get());
    ASSERT_TRUE(reading.recognised);
    EXPECT_TRUE(reading.zone.valid) << reading.zone.problem << "\n" << platform::ToUtf8(reading.text);
    EXPECT_EQ(Lines(reading.zone), truth) << "seed " << seed;
  }
}

// One digit of the date of birth rubbed off the card: the zone is reported
// as failing, never handed over as read.
TEST_F(ZoneReadingTest, RubbedOffDigitIsReportedNeverHandedOverAsRead) {
  std::u16string truth;
  const platform::PixPtr back = TrimmedBack(23, ScanLevel::Clean, truth);
  ASSERT_TRUE(back);
  ASSERT_TRUE(ReadZoneFromCardBack(back.get()).zone.valid);

  // The generator prints the zone centred at 2.54 mm a character, the
  // second line's baseline 9.23 mm above the card's lower edge.
  const double dotsPerMm = 300 / 25.4;
  const int width = pixGetWidth(back.get()), height = pixGetHeight(back.get());
  const int cellLeft = static_cast<int>((width - 30 * 2.54 * dotsPerMm) / 2 + 3 * 2.54 * dotsPerMm);
  const int baseline = static_cast<int>(height - 9.23 * dotsPerMm);
  l_uint32 paper = 0;
  pixGetPixel(back.get(), cellLeft, baseline + 12, &paper);
  Box* digit = boxCreate(cellLeft - 2, baseline - 40, static_cast<int>(2.54 * dotsPerMm) + 2, 46);
  pixSetInRectArbitrary(back.get(), digit, paper);
  boxDestroy(&digit);

  const ZoneReading reading = ReadZoneFromCardBack(back.get());
  EXPECT_FALSE(reading.zone.valid) << platform::ToUtf8(Lines(reading.zone));
  EXPECT_FALSE(reading.zone.problem.empty());
  EXPECT_NE(Lines(reading.zone), truth);
}

TEST(ZoneReadingEdgesTest, NoImageOrBlankCardGivesNoValidZone) {
  EXPECT_FALSE(ReadZoneFromCardBack(nullptr).recognised);
  platform::PixPtr blank(pixCreate(1011, 638, 8));
  pixSetAll(blank.get());
  const ZoneReading reading = ReadZoneFromCardBack(blank.get());
  EXPECT_TRUE(reading.recognised);
  EXPECT_FALSE(reading.zone.valid);
  EXPECT_FALSE(reading.zone.wellFormed);
}

}  // namespace
