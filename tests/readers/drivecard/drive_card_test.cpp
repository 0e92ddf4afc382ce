// fnDriveCard end to end: generated licence scans through the class step,
// the preparation and the real OCR engine, registered in a private machine
// root; result codes, result file names and the hand-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engines/register/engine_registration.h"
#include "platform/text.h"
#include "readers/drivecard/drive_card.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/result_file.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/readers/shared/reader_end_to_end.h"
#include "tests/support/test_support.h"

namespace {

using cardgen::CardRequest;
using cardgen::CardSide;

const std::vector<std::string> kFrontLabels = {"ADI-NAME / ",
                                               "SOYADI-SURNAME / ",
                                               "VER. İL İLÇE ISSUED AT PROVINCE COUNTY / ",
                                               "BELGE NO-LICENCE NUMBER / ",
                                               "VER. TARIH - DATE OF ISSUE / ",
                                               "KULLANDIĞI CiHAZ VE PROTEZLER / ",
                                               "SINIF-CLASS / "};
const std::vector<std::string> kBackLabels = {
    "İL-İLÇE / ", "MAHALLE-KÖY / ",       "CİLT / ",      "SAYFA / ",      "KÜTÜK / ",       "BABA ADI / ",
    "ANA ADI / ", "DOĞUM YERİ-TARİHİ / ", "KAN GRUBU / ", "DüZENLEYEN / ", "TC Kimlik No / "};

class DriveCardTest : public ReaderEndToEndTest {
 protected:
  DriveCardTest() : ReaderEndToEndTest(fnDriveCard, "DL4123", {"F", "B"}) {}

  std::vector<cardgen::TruthField> WriteLicence(CardSide side, uint64_t seed, int turn, const std::string& path) {
    CardRequest request;
    request.kind = cardgen::CardKind::Licence;
    request.side = side;
    request.seed = seed;
    request.turnDegrees = turn;
    return card_scans::WriteCard(request, path);
  }
};

// The labels of the result lines, each line cut after its " / ".
std::vector<std::string> LabelsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> labels;
  for (const std::string& line : lines) {
    const std::size_t end = line.find(" / ");
    labels.push_back(end == std::string::npos ? line : line.substr(0, end + 3));
  }
  return labels;
}

TEST_F(DriveCardTest, ReadsGeneratedLicencesWhicheverWayTheyLie) {
  struct Side {
    CardSide side;
    uint64_t seed;
    int turn;
  };
  // Upright, upside down and portrait-fed fronts and backs, clean scans.
  // (The engine's lone-letter reading misses a lone bold "B"; the class
  // areas here hold other letters.)
  const Side sides[] = {{CardSide::Front, 3, 0}, {CardSide::Front, 4, 180}, {CardSide::Front, 6, 90},
                        {CardSide::Back, 3, 0},  {CardSide::Back, 4, 180},  {CardSide::Back, 7, 270}};
  int equal = 0, total = 0;
  std::string misses;
  for (const Side& s : sides) {
    const bool front = s.side == CardSide::Front;
    const std::string stem = "card" + std::to_string(s.seed) + "_" + std::to_string(s.turn) + (front ? "F" : "B");
    SCOPED_TRACE(stem);
    const std::vector<cardgen::TruthField> truth = WriteLicence(s.side, s.seed, s.turn, work_.Join(stem + ".bmp"));
    // The host shows whatever reaches standard error: the image libraries'
    // notes must not.
    testing::internal::CaptureStderr();
    const int32_t code = Read(work_.Join(stem + ".bmp"), test_support::BinPath("DL4123.ini"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(code, 1);
    EXPECT_EQ(Buffer(), work_.Join(stem + ".txt"));
    const auto lines = ReadResultFileAsUtf8(Buffer());
    ASSERT_TRUE(lines);
    EXPECT_EQ(LabelsOf(*lines), front ? kFrontLabels : kBackLabels);
    if (front) {
      EXPECT_EQ(lines->back(), truth.back().Line()) << "the class letter";
    }
    for (std::size_t i = 0; i < truth.size() && i < lines->size(); ++i, ++total) {
      if ((*lines)[i] == truth[i].Line()) {
        ++equal;
      } else {
        misses += "\n  " + truth[i].Line() + " read as \"" + (*lines)[i] + "\"";
      }
    }
  }
  // The engine now and then misreads a letter or a sign; the rest reads exactly.
  EXPECT_GE(equal * 100, total * 95) << equal << " of " << total << " values equal the truth:" << misses;
}

// A place of issue printed with a blank between province and district is
// handed over as printed: no separator the card does not show.
TEST_F(DriveCardTest, APlaceOfIssuePrintedWithABlankKeepsIt) {
  const std::vector<cardgen::TruthField> truth = WriteLicence(CardSide::Front, 8, 0, work_.Join("placeF.bmp"));
  ASSERT_EQ(truth[2].value, "DENİZLİ PAMUKKALE");
  ASSERT_EQ(Read(work_.Join("placeF.bmp"), test_support::BinPath("DL4123.ini")), 1);
  const auto lines = ReadResultFileAsUtf8(Buffer());
  ASSERT_TRUE(lines);
  std::vector<std::string> expected;
  for (const cardgen::TruthField& field : truth) expected.push_back(field.Line());
  EXPECT_EQ(*lines, expected);
}

TEST_F(DriveCardTest, NamesTheResultAfterTheLicenceNumberWithOfnAndCopiesTheTiff) {
  const std::string ini = ShippedSettingsWith("OFN=1\nf=1\n");
  const std::vector<cardgen::TruthField> truth = WriteLicence(CardSide::Front, 3, 0, work_.Join("20080808F.bmp"));
  WriteLicence(CardSide::Back, 3, 0, work_.Join("20080808B.bmp"));
  const std::string number = truth[3].value;

  ASSERT_EQ(Read(work_.Join("20080808F.bmp"), ini), 1);
  EXPECT_EQ(Buffer(), work_.Join(number + "F.txt"));
  EXPECT_TRUE(test_support::FileExists(work_.Join(number + "F.txt")));
  EXPECT_TRUE(test_support::FileExists(work_.Join("20080808F.tif")));

  // The back of the same card, in the same process, carries the front's number.
  ASSERT_EQ(Read(work_.Join("20080808B.bmp"), ini), 1);
  EXPECT_EQ(Buffer(), work_.Join(number + "B.txt"));
  EXPECT_TRUE(test_support::FileExists(work_.Join("20080808B.tif")));
}

TEST_F(DriveCardTest, PageWithoutPrintGivesLabelsOnlyAndHandsBackAsMuchAsAsked) {
  const std::string image = work_.Join("20080808F.bmp");
  card_scans::WriteBlankCard(image);
  const std::string result = work_.Join("20080808F.txt");
  struct Case {
    uint32_t count;
    std::string handedBack;
  };
  for (const Case& c : {Case{kBufferUnits, result}, Case{0, ""}, Case{5, result.substr(0, 5)}}) {
    SCOPED_TRACE(c.count);
    std::fill(std::begin(buffer_), std::end(buffer_), u'#');
    ASSERT_EQ(Read(image, "", c.count), 1);
    EXPECT_EQ(Buffer(), c.handedBack);
    EXPECT_EQ(buffer_[c.handedBack.size() + 1], u'#') << "written past the terminator";
  }
  const auto lines = ReadResultFileAsUtf8(result);
  ASSERT_TRUE(lines);
  EXPECT_EQ(LabelsOf(*lines), kFrontLabels);
  for (std::size_t i = 0; i + 1 < lines->size(); ++i) EXPECT_EQ((*lines)[i], kFrontLabels[i]);
}

TEST_F(DriveCardTest, RefusesImagesItCannotOpenAndPathsTooLongWithoutTouchingTheBuffer) {
  EXPECT_EQ(Read(work_.Join("missingF.bmp"), ""), -2);
  EXPECT_TRUE(BufferUntouched());
  EXPECT_EQ(fnDriveCard(nullptr, nullptr, buffer_, kBufferUnits), -2);
  EXPECT_TRUE(BufferUntouched());
  const std::string longName = work_.Join(std::string(300, 'a') + "F.bmp");
  EXPECT_EQ(Read(longName, ""), kReaderPathTooLong);
  EXPECT_TRUE(BufferUntouched());
}

// A settings value that is no number or out of its range stops the read
// before any image work: nothing written, the buffer as it was.
TEST_F(DriveCardTest, RefusesBadSideSettingsWithoutTouchingTheBuffer) {
  const std::string image = work_.Join("20080808F.BMP");
  test_support::WriteBytes(image, "not read");
  for (const std::string extra : {"s=abc\n", "s=100\n"}) {
    EXPECT_EQ(Read(image, ShippedSettingsWith(extra)), kReaderBadSettings) << extra;
    EXPECT_TRUE(BufferUntouched());
  }
  EXPECT_FALSE(std::filesystem::exists(work_.Join("20080808F.txt")));
}

// With OFN the result file is named after the licence number line as OCR
// found it; whatever it holds, the name stays a ".txt" file in the scan's
// folder.
TEST(LicenceResultNaming, NumberLinesBecomeHarmlessFileNames) {
  struct Case {
    std::u16string number, expected;
  };
  const Case cases[] = {
      {u"967988", u"/scan/967988F.txt"},
      {u"No Found DI_Number", u"/scan/No Found DI_NumberF.txt"},
      {u"123456 01.12.1986", u"/scan/123456 01_12_1986F.txt"},
      {u"12/34", u"/scan/12_34F.txt"},
      {u"../../etc/cron.d/x", u"/scan/______etc_cron_d_xF.txt"},
      {u"..", u"/scan/__F.txt"},
      {u"C:\\evil", u"/scan/C__evilF.txt"},
      {u".profile", u"/scan/_profileF.txt"},
      {u"", u"/scan/F.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ToUtf8(ReaderResultPath(u"/scan/20080808F.BMP", true, c.number, true, false)),
              platform::ToUtf8(c.expected));
  }
  EXPECT_EQ(platform::ToUtf8(ReaderResultPath(u"/scan/20080808B.BMP", true, u"1/2", false, true)), "/scan/1_2B.txt");
  EXPECT_EQ(platform::ToUtf8(ReaderResultPath(u"/scan/20080808B.BMP", false, u"1/2", false, true)),
            "/scan/20080808B.txt");
}

}  // namespace
