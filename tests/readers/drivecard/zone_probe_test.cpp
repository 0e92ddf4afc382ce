// DetectMicrAreaEx on generated licence fronts, prepared as the class step
// prepares them: the class area is found whichever way the card lies on
// the glass and comes out the same way up. The class step's one load of the
// scan gives what the trim and its straightening gave from two.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <memory>
#include <string>
#include <vector>

#include "outside/zone_probe.h"
#include "platform/pix_ptr.h"
#include "platform/text.h"
#include "plumbline/image_skew.h"
#include "plumbline/image_special_calc.h"
#include "readers/drivecard/licence_class_step.h"
#include "readers/shared/card_image_preparation.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/support/test_support.h"

namespace {

using platform::PixPtr;

class ZoneProbeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cardgen::EnsureGuiApplication(); }

  // Generates the front, prepares the class-step input and runs the probe.
  // Returns the probe's result; the area image is at AreaPath(stem).
  int32_t Probe(uint64_t seed, int turn, cardgen::ScanLevel level, const std::string& stem) {
    cardgen::CardRequest request;
    request.kind = cardgen::CardKind::Licence;
    request.seed = seed;
    request.turnDegrees = turn;
    request.level = level;
    const std::string scan = folder_.Join(stem + "F.bmp");
    card_scans::WriteCard(request, scan);
    const std::u16string bitonal = Wide(folder_.Join(stem + "-input.bmp"));
    PrepareClassAreaInput(Wide(scan).c_str(), bitonal);
    return DetectMicrAreaEx(bitonal.c_str(), Wide(AreaPath(stem)).c_str());
  }
  std::string AreaPath(const std::string& stem) const { return folder_.Join(stem + "-area.bmp"); }
  static std::u16string Wide(const std::string& path) { return platform::FromUtf8(path); }

  test_support::ScopedTempFolder folder_;
};

PixPtr ReadBinary(const std::string& path) {
  PixPtr read(pixRead(path.c_str()));
  return PixPtr(read ? pixConvertTo1(read.get(), 128) : nullptr);
}

// Correlation of two area images brought to one size.
float Likeness(Pix* a, Pix* b) {
  PixPtr scaled(pixScaleToSize(b, pixGetWidth(a), pixGetHeight(a)));
  PixPtr binary(pixConvertTo1(scaled.get(), 128));
  l_float32 value = 0;
  pixCorrelationBinary(a, binary.get(), &value);
  return value;
}

TEST_F(ZoneProbeTest, FindsTheClassLetterUprightUpsideDownAndPortraitFed) {
  for (const cardgen::ScanLevel level : {cardgen::ScanLevel::Clean, cardgen::ScanLevel::Hard}) {
    const uint64_t seed = level == cardgen::ScanLevel::Clean ? 5 : 9;
    ASSERT_NE(Probe(seed, 0, level, "upright"), 0);
    const PixPtr upright = ReadBinary(AreaPath("upright"));
    ASSERT_TRUE(upright);
    // A letter area: wider than a stroke, far smaller than the card.
    EXPECT_GT(pixGetHeight(upright.get()), 60);
    EXPECT_LT(pixGetWidth(upright.get()), 500);

    for (const int turn : {180, 90, 270}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", turn " + std::to_string(turn));
      const std::string stem = "turned" + std::to_string(turn);
      ASSERT_NE(Probe(seed, turn, level, stem), 0);
      const PixPtr area = ReadBinary(AreaPath(stem));
      ASSERT_TRUE(area);
      const PixPtr halfTurned(pixRotate180(nullptr, area.get()));
      const float same = Likeness(upright.get(), area.get());
      EXPECT_GT(same, 0.6f);
      EXPECT_GT(same, Likeness(upright.get(), halfTurned.get())) << "the area came out upside down";
    }
  }
}

// A front's trim and class-area input come from one load and one cut of
// the scan; both must be, byte for byte, what the trim and the class step's
// straightening each make from their own load.
TEST_F(ZoneProbeTest, OneLoadGivesTheTrimAndTheInputOfTwoLoads) {
  struct Scan {
    cardgen::ScanLevel level;
    uint64_t seed;
    int turn;
  };
  std::vector<std::string> scans;
  for (const Scan& s : {Scan{cardgen::ScanLevel::Clean, 5, 0}, Scan{cardgen::ScanLevel::Clean, 6, 90},
                        Scan{cardgen::ScanLevel::Hard, 9, 180}, Scan{cardgen::ScanLevel::Hard, 11, 270}}) {
    cardgen::CardRequest request;
    request.kind = cardgen::CardKind::Licence;
    request.seed = s.seed;
    request.turnDegrees = s.turn;
    request.level = s.level;
    scans.push_back(folder_.Join("card" + std::to_string(scans.size()) + "F.bmp"));
    card_scans::WriteCard(request, scans.back());
  }
  scans.push_back(folder_.Join("blankF.bmp"));
  card_scans::WriteBlankCard(scans.back());

  for (const std::string& scan : scans) {
    SCOPED_TRACE(scan);
    const std::u16string trimmed = Wide(folder_.Join("trimmed.bmp")), input = Wide(folder_.Join("input.bmp"));
    PrepareTrimmedScanAndClassAreaInput(Wide(scan).c_str(), trimmed, input);

    const std::u16string ownTrim = Wide(folder_.Join("own-trim.bmp")), ownInput = Wide(folder_.Join("own-input.bmp"));
    TrimScanToCard(Wide(scan).c_str(), ownTrim.c_str());
    CImageSpecialCalc image;
    ASSERT_EQ(image.LoadImageW(Wide(scan).c_str()), 1);
    CImageSkew(image.GetXImage()).AutoSkew(0, 1);
    image.Threshold(110);
    image.AdjustDPIForOCR(300);
    image.SaveToFile(ownInput.c_str(), u"bmp");

    const std::string trimBytes = test_support::ReadBytes(platform::ToUtf8(trimmed));
    EXPECT_FALSE(trimBytes.empty());
    EXPECT_TRUE(trimBytes == test_support::ReadBytes(platform::ToUtf8(ownTrim))) << "the trimmed scan differs";
    const std::string inputBytes = test_support::ReadBytes(platform::ToUtf8(input));
    EXPECT_FALSE(inputBytes.empty());
    EXPECT_TRUE(inputBytes == test_support::ReadBytes(platform::ToUtf8(ownInput))) << "the class-area input differs";
  }
}

TEST_F(ZoneProbeTest, NothingToFindOrNowhereToWriteGivesZero) {
  const std::string blank = folder_.Join("blankF.bmp");
  card_scans::WriteBlankCard(blank);
  const std::u16string input = Wide(folder_.Join("blank-input.bmp"));
  PrepareClassAreaInput(Wide(blank).c_str(), input);
  EXPECT_EQ(DetectMicrAreaEx(input.c_str(), Wide(AreaPath("blank")).c_str()), 0);
  EXPECT_FALSE(test_support::FileExists(AreaPath("blank")));

  EXPECT_EQ(DetectMicrAreaEx(Wide(folder_.Join("missing.bmp")).c_str(), Wide(AreaPath("missing")).c_str()), 0);
  test_support::WriteBytes(folder_.Join("text.bmp"), "not an image");
  EXPECT_EQ(DetectMicrAreaEx(Wide(folder_.Join("text.bmp")).c_str(), Wide(AreaPath("text")).c_str()), 0);
  EXPECT_EQ(DetectMicrAreaEx(nullptr, Wide(AreaPath("null")).c_str()), 0);

  ASSERT_NE(Probe(5, 0, cardgen::ScanLevel::Clean, "card"), 0);
  const std::u16string cardInput = Wide(folder_.Join("card-input.bmp"));
  EXPECT_EQ(DetectMicrAreaEx(cardInput.c_str(), Wide(folder_.Join("no/such/folder/area.bmp")).c_str()), 0);
}

}  // namespace
