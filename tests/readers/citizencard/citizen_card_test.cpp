// fnCitizenCard end to end: generated scans through the real layout
// analysis and the real OCR engine, registered in a private machine root.
#include <gtest/gtest.h>

#include <leptonica/allheaders.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engines/register/engine_registration.h"
#include "outside/layout_analysis.h"
#include "platform/modules.h"
#include "platform/text.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/shared/result_file.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/readers/shared/reader_end_to_end.h"
#include "tests/support/test_support.h"

namespace {

using cardgen::CardRequest;
using cardgen::CardSide;

// The side settings keys that keep faint ink, as the preparation keeping
// faint ink sets them: glare and stains evened out, background flattened,
// threshold half way from the measured value ink to the paper, long lines
// cleared.
const char kKeepFaintInk[] = "g=300\nn=1\nv=50\nl=1\n";

class CitizenCardTest : public ReaderEndToEndTest {
 protected:
  CitizenCardTest() : ReaderEndToEndTest(fnCitizenCard, "ID4123", {"WF", "WB", "MF", "MB"}) {}
};

// Field values equal to the truth, counted over every side read.
struct Accuracy {
  int equal = 0, total = 0;
  std::string misses;
  void Add(const std::vector<cardgen::TruthField>& truth, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < truth.size(); ++i) {
      ++total;
      if (i < lines.size() && lines[i] == truth[i].Line()) {
        ++equal;
      } else {
        misses += "\n  " + truth[i].Line() + " read as \"" + (i < lines.size() ? lines[i] : "") + "\"";
      }
    }
  }
};

void ExpectLabels(const std::vector<cardgen::TruthField>& truth, const std::vector<std::string>& lines) {
  ASSERT_EQ(lines.size(), truth.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(truth[i].label, 0), 0u) << lines[i];
}

TEST_F(CitizenCardTest, ReadsFrontsAndBacksOfBothColoursInEveryPosition) {
  const uint64_t pink = card_scans::SeedWithColour('W'), blue = card_scans::SeedWithColour('M');
  Accuracy accuracy;

  // Pink front, upright, named after its identity number.
  {
    const std::string scan = work_.Join("20080808F.BMP");
    const auto truth = card_scans::WriteCard({cardgen::CardKind::IdentityCard, CardSide::Front, pink}, scan);
    ASSERT_EQ(Read(scan, ShippedSettingsWith("OFN=1")), 1);
    const std::string id = truth[2].value;
    EXPECT_EQ(Buffer(), work_.Join(id + "F.txt"));
    const auto lines = ReadResultFileAsUtf8(Buffer());
    ASSERT_TRUE(lines);
    ExpectLabels(truth, *lines);
    accuracy.Add(truth, *lines);
    EXPECT_FALSE(test_support::FileExists(work_.Join("20080808F.txt")));
  }
  // Blue back, upside down; only the first five units handed back.
  {
    const std::string scan = work_.Join("20080808B.BMP");
    const auto truth = card_scans::WriteCard(
        {cardgen::CardKind::IdentityCard, CardSide::Back, blue, cardgen::ScanLevel::Clean, 180}, scan);
    ASSERT_EQ(Read(scan, ShippedSettingsWith(""), 5), 1);
    EXPECT_EQ(Buffer(), work_.Join("20080808B.txt").substr(0, 5));
    const auto lines = ReadResultFileAsUtf8(work_.Join("20080808B.txt"));
    ASSERT_TRUE(lines);
    ExpectLabels(truth, *lines);
    accuracy.Add(truth, *lines);
  }
  // Blue front, landscape, scanned to TIFF, with the working TIFF copy
  // asked for: the scan of that very name is not overwritten.
  {
    const std::string scan = work_.Join("blueF.tif");
    const auto truth = card_scans::WriteCard(
        {cardgen::CardKind::IdentityCard, CardSide::Front, blue, cardgen::ScanLevel::Clean, 90}, scan);
    const std::string before = test_support::ReadBytes(scan);
    ASSERT_EQ(Read(scan, ShippedSettingsWith("f=1"), 0), 1);
    EXPECT_EQ(Buffer(), "");
    EXPECT_EQ(test_support::ReadBytes(scan), before);
    const auto lines = ReadResultFileAsUtf8(work_.Join("blueF.txt"));
    ASSERT_TRUE(lines);
    ExpectLabels(truth, *lines);
    accuracy.Add(truth, *lines);
  }
  // Pink back, landscape the other way, with the working TIFF copy.
  {
    const std::string scan = work_.Join("pinkB.bmp");
    const auto truth = card_scans::WriteCard(
        {cardgen::CardKind::IdentityCard, CardSide::Back, pink, cardgen::ScanLevel::Clean, 270}, scan);
    ASSERT_EQ(Read(scan, ShippedSettingsWith("f=1")), 1);
    EXPECT_EQ(Buffer(), work_.Join("pinkB.txt"));
    const auto lines = ReadResultFileAsUtf8(Buffer());
    ASSERT_TRUE(lines);
    ExpectLabels(truth, *lines);
    accuracy.Add(truth, *lines);
    Pix* copy = pixRead(work_.Join("pinkB.tif").c_str());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pixGetDepth(copy), 1);
    EXPECT_EQ(pixGetXRes(copy), 300);
    EXPECT_LT(pixGetHeight(copy), pixGetWidth(copy) * 2) << "cropped to the upper two thirds of a portrait card";
    pixDestroy(&copy);
  }
  EXPECT_GE(accuracy.equal * 100, accuracy.total * 95)
      << accuracy.equal << " of " << accuracy.total << " values equal the truth:" << accuracy.misses;
  if (!accuracy.misses.empty()) std::printf("values not equal to the truth:%s\n", accuracy.misses.c_str());
}

// Backs of layouts other than the classic one read whole: a typewriter back
// lying sideways, and a back whose dark labels stand on their values' lines
// (each value then comes out on a line of its own).
TEST_F(CitizenCardTest, ReadsBacksOfOtherLayoutsWhole) {
  struct Back {
    const char* name;
    uint64_t seed;
    int turn;
    cardgen::LayoutFamily family;
  };
  const Back backs[] = {{"sidewaysTypewriterB", 3, 90, cardgen::LayoutFamily::Darktype},
                        {"inlineDarkLabelB", 4, 0, cardgen::LayoutFamily::Inline}};
  for (const Back& back : backs) {
    SCOPED_TRACE(back.name);
    const std::string scan = work_.Join(std::string(back.name) + ".bmp");
    const auto truth = card_scans::WriteCard(
        {cardgen::CardKind::IdentityCard, CardSide::Back, back.seed, cardgen::ScanLevel::Clean, back.turn, back.family},
        scan);
    ASSERT_EQ(Read(scan, ShippedSettingsWith("")), 1);
    const auto lines = ReadResultFileAsUtf8(Buffer());
    ASSERT_TRUE(lines);
    std::vector<std::string> expected;
    for (const cardgen::TruthField& field : truth) expected.push_back(field.Line());
    EXPECT_EQ(*lines, expected);
  }
}

// An inline front whose text blocks sit high enough to pass for an
// upside-down card: the first page, cut from the wrong end, shows the
// heading, and the second reading turns its page the other way.
TEST_F(CitizenCardTest, AFrontCutFromTheWrongEndIsReadAgainTurned) {
  const std::string scan = work_.Join("inlineF.bmp");
  const auto truth = card_scans::WriteCard({cardgen::CardKind::IdentityCard, CardSide::Front, 1915724587755309844u,
                                            cardgen::ScanLevel::Clean, 0, cardgen::LayoutFamily::Inline},
                                           scan);
  ASSERT_EQ(Read(scan, ShippedSettingsWith("")), 1);
  const auto lines = ReadResultFileAsUtf8(Buffer());
  ASSERT_TRUE(lines);
  std::vector<std::string> expected;
  for (const cardgen::TruthField& field : truth) expected.push_back(field.Line());
  EXPECT_EQ(*lines, expected);
}

// Typewriter values faded to grey fall below the first threshold; the values
// that then fail their checks come back from the second reading.
TEST_F(CitizenCardTest, FadedValuesComeBackFromTheSecondReading) {
  const std::string scan = work_.Join("fadedF.bmp");
  const auto truth = card_scans::WriteCard({cardgen::CardKind::IdentityCard, CardSide::Front, 7687902952949700133u,
                                            cardgen::ScanLevel::Hard, 0, cardgen::LayoutFamily::Darktype},
                                           scan);
  const auto equalValues = [&](const std::string& settings) {
    EXPECT_EQ(Read(scan, settings), 1);
    const auto lines = ReadResultFileAsUtf8(Buffer());
    int equal = 0;
    for (std::size_t i = 0; lines && i < truth.size() && i < lines->size(); ++i)
      equal += (*lines)[i] == truth[i].Line();
    return equal;
  };
  const int firstOnly = equalValues(ShippedSettingsChanging("r=200", "r=0"));
  const int withSecond = equalValues(ShippedSettingsWith(""));
  EXPECT_LE(firstOnly, 3);
  EXPECT_GE(withSecond, 7) << "names, places, dates and the identity number read again";
}

// A back in a thin grey typewriter face, upside down: at the side's
// threshold its values fall apart into specks and the layout finds no line
// at all; the page that keeps faint ink is read instead of giving up.
TEST_F(CitizenCardTest, ABackWhoseValuesFallApartAtTheThresholdIsReadFromTheFaintInkPage) {
  const std::string scan = work_.Join("thinB.bmp");
  const auto truth = card_scans::WriteCard({cardgen::CardKind::IdentityCard, CardSide::Back, 17542755555073429397u,
                                            cardgen::ScanLevel::Clean, 180, cardgen::LayoutFamily::Darktype},
                                           scan);
  EXPECT_EQ(Read(scan, ShippedSettingsChanging("r=200", "r=0")), -3);
  ASSERT_EQ(Read(scan, ShippedSettingsWith("")), 1);
  const auto lines = ReadResultFileAsUtf8(Buffer());
  ASSERT_TRUE(lines);
  Accuracy accuracy;
  accuracy.Add(truth, *lines);
  EXPECT_GE(accuracy.equal + 1, accuracy.total) << accuracy.misses;
}

// A worn back: values faded to mid-grey and uneven along their lines, a
// glare band across the right half of the lines, a stain on the
// registration number, scanner streaks. Every value is read.
TEST_F(CitizenCardTest, ReadsEveryValueOfAWornBackWithFadedInkUnderAGlareBand) {
  const std::string scan = work_.Join("wornB.bmp");
  CardRequest request{cardgen::CardKind::IdentityCard, CardSide::Back, 3};
  request.family = cardgen::LayoutFamily::Worn;
  const auto truth = card_scans::WriteCard(request, scan);
  ASSERT_EQ(Read(scan, ShippedSettingsWith(kKeepFaintInk)), 1);
  const auto lines = ReadResultFileAsUtf8(Buffer());
  ASSERT_TRUE(lines);
  Accuracy accuracy;
  accuracy.Add(truth, *lines);
  EXPECT_EQ(accuracy.equal, accuracy.total) << accuracy.misses;
}

TEST_F(CitizenCardTest, RefusedInputsLeaveTheBufferUntouched) {
  test_support::WriteBytes(work_.Join("textF.bmp"), "this is not an image\n");
  std::filesystem::create_directory(work_.Join("folderF.bmp"));
  const std::string longName = work_.Join(std::string(250, 'a') + "F.bmp");
  struct Case {
    std::string image, ini;
    int32_t code;
  } cases[] = {
      {work_.Join("missingF.bmp"), "", -2},
      {work_.Join("folderF.bmp"), "", -2},
      {"", "", -2},
      {work_.Join("textF.bmp"), "", kLayoutImageNotLoaded},
      {longName, "", kReaderPathTooLong},
      {work_.Join("textF.bmp"), "/" + std::string(300, 'i') + ".ini", kReaderPathTooLong},
      // A side settings value that is no number is never used.
      {work_.Join("textF.bmp"), ShippedSettingsWith("s=abc\n"), kReaderBadSettings},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.image, c.ini), c.code) << c.image.substr(0, 80);
    EXPECT_TRUE(BufferUntouched()) << c.image.substr(0, 80);
  }
  EXPECT_EQ(fnCitizenCard(nullptr, nullptr, nullptr, 0), -2);
  EXPECT_FALSE(test_support::FileExists(work_.Join("textF.txt")));
}

TEST_F(CitizenCardTest, ACardWithoutTextFindsNoTextBlock) {
  card_scans::WriteBlankCard(work_.Join("blankF.bmp"));
  card_scans::WriteBlankCard(work_.Join("blankB.bmp"));
  for (const char* name : {"blankF.bmp", "blankB.bmp"}) {
    EXPECT_EQ(Read(work_.Join(name), ShippedSettingsWith("")), -3) << name;
    EXPECT_TRUE(BufferUntouched());
  }
  EXPECT_FALSE(test_support::FileExists(work_.Join("blankF.txt")));
}

TEST_F(CitizenCardTest, WithoutTheLayoutLibraryBesideTheReaderTheCallFailsCleanly) {
  // A copy of the reader in a folder of its own, without the library.
  const std::string lonely = work_.Join("lonely");
  std::filesystem::create_directory(lonely);
  const std::string reader =
      platform::ModuleDirOf(reinterpret_cast<const void*>(&fnCitizenCard)) + "libCitizenCardU.so";
  std::filesystem::copy_file(reader, lonely + "/libCitizenCardU.so");
  platform::LoadedLibrary copy(lonely + "/libCitizenCardU.so");
  ASSERT_TRUE(copy.loaded()) << copy.error();
  const auto entry = reinterpret_cast<decltype(&fnCitizenCard)>(copy.Symbol("fnCitizenCard"));
  ASSERT_NE(entry, nullptr);

  card_scans::WriteBlankCard(work_.Join("blankF.bmp"));
  const std::u16string image = platform::FromUtf8(work_.Join("blankF.bmp"));
  EXPECT_EQ(entry(image.c_str(), nullptr, buffer_, kBufferUnits), kCitizenCardNoLayoutLibrary);
  EXPECT_TRUE(BufferUntouched());
}

}  // namespace
