// Whole jobs with the file source: what the reader is handed, the hand-off
// file, the JPEG copy, and the errors that stop a job.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "launcher/command_line.h"
#include "launcher/file_scan_source.h"
#include "launcher/launch_dispatch.h"
#include "launcher/launcher_run.h"
#include "launcher/scan_job.h"
#include "launcher_fixtures.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

namespace {

using launcher::JobOutcome;
using launcher::ScanJob;
using launcher_test::StandInReader;

class ScanJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    reader_ = StandInReader{};
    launcher::PixPtr card = launcher_test::CardOnBlack(120, 76, 10);
    ASSERT_EQ(pixWrite(scanFile_.c_str(), card.get(), IFF_PNG), 0);
    test_support::WriteBytes(folder_.Join("Images/.keep"), "");
  }

  launcher::ScanJobRunner Runner(launcher::ReaderEntries readers) {
    const std::string scanFile = scanFile_;
    return launcher::ScanJobRunner(Folder(), readers,
                                   [scanFile] { return std::make_unique<launcher::FileScanSource>(scanFile); });
  }
  launcher::ScanJobRunner Runner() {
    return Runner({&StandInReader::Entry, &StandInReader::Entry, &StandInReader::Entry, &StandInReader::Entry});
  }
  std::string Folder() const { return folder_.path() + "/"; }
  void ReaderAnswers(const std::string& resultFile, const std::string& bytes) {
    reader_.resultFilePath = platform::FromUtf8(folder_.Join(resultFile));
    reader_.resultFileBytes = bytes;
  }
  std::string ErrorShown() const {
    const auto requests = boxes_.requests();
    return requests.empty() ? std::string() : platform::ToUtf8(requests.back().text);
  }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder folder_;
  test_support::ScopedTempFolder inbox_;
  std::string scanFile_ = inbox_.Join("card.png");
  test_support::RecordingMessageBoxes boxes_;
  StandInReader& reader_ = StandInReader::Instance();
};

TEST_F(ScanJobs, IdCardFrontFromScanToJpeg) {
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"123456"}, {u"ADI / ", u"AYŞE"}}));
  launcher::ScanJobRunner runner = Runner();
  ASSERT_EQ(runner.Run(ScanJob::IdCardFront, "123"), JobOutcome::Done) << ErrorShown();
  EXPECT_EQ(boxes_.count(), 0u);

  EXPECT_EQ(reader_.imagePath, platform::FromUtf8(Folder() + "20080808F.BMP"));
  EXPECT_EQ(reader_.iniPath, platform::FromUtf8(Folder() + "ID4123.ini"));
  EXPECT_EQ(reader_.resultCount, 200u);
  EXPECT_TRUE(reader_.resultBufferWasZeroed);

  launcher::PixPtr bmp(pixRead((Folder() + "20080808F.BMP").c_str()));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(pixGetWidth(bmp.get()), 120);  // the black border is gone
  EXPECT_EQ(pixGetHeight(bmp.get()), 76);
  EXPECT_EQ(pixGetXRes(bmp.get()), 300);

  EXPECT_EQ(test_support::ReadBytes(Folder() + "Selvorin.txt"),
            "123456\r\n\r\n\r\n\r\n\r\n\r\nAY\xDE"
            "E\r\n\r\n\r\n");
  ASSERT_EQ(runner.memoLines().size(), 2u);
  EXPECT_EQ(runner.memoLines()[1],
            "ADI / AY\xDE"
            "E");
  launcher::PixPtr jpeg(pixRead((Folder() + "Images/123.jpg").c_str()));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(pixGetWidth(jpeg.get()), 120);
}

TEST_F(ScanJobs, LicenceBackUsesTheBackScanAndTheLicenceIni) {
  ReaderAnswers("20080808B.txt", launcher_test::ReaderResultFile({{u"SAYFA / ", u""}, {u"KÜTÜK / ", u"99"}}));
  launcher::ScanJobRunner runner = Runner();
  ASSERT_EQ(runner.Run(ScanJob::LicenceBack, "9"), JobOutcome::Done) << ErrorShown();
  EXPECT_EQ(reader_.imagePath, platform::FromUtf8(Folder() + "20080808B.BMP"));
  EXPECT_EQ(reader_.iniPath, platform::FromUtf8(Folder() + "DL4123.ini"));
  EXPECT_EQ(test_support::ReadBytes(Folder() + "Selvorin.txt"), "\r\n\r\n\r\n-\r\n99\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(test_support::FileExists(Folder() + "Images/9.jpg"));
}

// The card-format licence: its own reader and settings, its rows handed
// over by the category names ("CATEGORY B" apart from "CATEGORY BE").
TEST_F(ScanJobs, CardLicenceBackUsesItsOwnReaderAndIniAndHandsOverByCategory) {
  ReaderAnswers("20080808B.txt", launcher_test::ReaderResultFile({{u"SINIF B-CATEGORY B / ", u"01.02.2016 01.02.2026"},
                                                                  {u"SINIF BE-CATEGORY BE / ", u""}}));
  int cardLicenceCalls = 0;
  static int* calls = nullptr;
  calls = &cardLicenceCalls;
  launcher::ScanJobRunner runner =
      Runner({.cardLicence = [](const char16_t* image, const char16_t* ini, char16_t* result, uint32_t count) {
        ++*calls;
        return StandInReader::Entry(image, ini, result, count);
      }});
  ASSERT_EQ(runner.Run(ScanJob::CardLicenceBack, "9"), JobOutcome::Done) << ErrorShown();
  EXPECT_EQ(cardLicenceCalls, 1);
  EXPECT_EQ(reader_.iniPath, platform::FromUtf8(Folder() + "CL4123.ini"));
  std::string emptyLines;
  for (int line = 0; line < 10; ++line) emptyLines += "\r\n";
  EXPECT_EQ(test_support::ReadBytes(Folder() + "Selvorin.txt"),
            "\r\n\r\n\r\n\r\n\r\n01.02.2016 01.02.2026\r\n-\r\n" + emptyLines);
}

TEST_F(ScanJobs, ReaderWithoutResultStopsTheJobWithAnError) {
  // Empty buffer (no card found), or a buffer the reader filled to the last
  // unit without a terminator: no hand-off, no copy.
  for (bool fillWholeBuffer : {false, true}) {
    reader_.fillWholeBuffer = fillWholeBuffer;
    boxes_.Clear();
    launcher::ScanJobRunner runner = Runner();
    EXPECT_EQ(runner.Run(ScanJob::IdCardBack, "5"), JobOutcome::Stopped);
    ASSERT_EQ(boxes_.count(), 1u);
    EXPECT_EQ(boxes_.requests()[0].icon, platform::BoxIcon::Error);
    EXPECT_EQ(ErrorShown().rfind(fillWholeBuffer ? "Okuma sonucu açılamadı" : "Okuma programı bir sonuç vermedi", 0),
              0u)
        << ErrorShown();
    EXPECT_FALSE(test_support::FileExists(Folder() + "Selvorin.txt"));
    EXPECT_FALSE(test_support::FileExists(Folder() + "Images/5.jpg"));
  }
  EXPECT_NE(ErrorShown().find(std::string(254, 'a') + "\""), std::string::npos);  // cut at the buffer's end
}

TEST_F(ScanJobs, MissingImagesFolderStopsTheJobAndTakesBackTheHandOff) {
  test_support::RemoveTreeForcibly(Folder() + "Images");
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
  launcher::ScanJobRunner runner = Runner();
  EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "123"), JobOutcome::Stopped);
  EXPECT_EQ(ErrorShown(),
            "Taramanın JPEG kopyası yazılamadı:\n\"" + Folder() + "Images/123.jpg\" (dosya ya da klasör yok)");
  EXPECT_FALSE(test_support::FileExists(Folder() + "Selvorin.txt"));
}

TEST_F(ScanJobs, UnsafeRecordKeyOrMissingReaderStopBeforeAnythingIsWritten) {
  launcher::ScanJobRunner runner = Runner();
  EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "../outside"), JobOutcome::Stopped);
  EXPECT_EQ(reader_.calls, 0);

  launcher::ScanJobRunner withoutReaders = Runner({});
  EXPECT_EQ(withoutReaders.Run(ScanJob::LicenceFront, "1"), JobOutcome::Stopped);
  EXPECT_EQ(boxes_.count(), 2u);
  EXPECT_FALSE(test_support::FileExists(Folder() + "Selvorin.txt"));
  EXPECT_FALSE(test_support::FileExists(folder_.path() + "/outside.jpg"));
}

TEST_F(ScanJobs, MissingScanFileIsAnEmptyFeederAndUnreadableOneAnError) {
  platform::DeleteFileIfExists(scanFile_);
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
  boxes_.Answer(platform::BoxAnswer::Ok);  // OK, but still no card: asked again
  boxes_.Answer(platform::BoxAnswer::Cancel);
  launcher::ScanJobRunner runner = Runner();
  EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "1"), JobOutcome::Cancelled);
  ASSERT_EQ(boxes_.count(), 2u);
  EXPECT_EQ(boxes_.requests()[1].icon, platform::BoxIcon::Warning);
  EXPECT_EQ(reader_.calls, 0);  // nothing scanned, nothing read
  EXPECT_FALSE(test_support::FileExists(Folder() + "20080808F.BMP"));
  EXPECT_FALSE(test_support::FileExists(Folder() + "Images/1.jpg"));

  test_support::WriteBytes(scanFile_, "not an image");
  boxes_.Clear();
  EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "1"), JobOutcome::Stopped);
  EXPECT_EQ(ErrorShown(), "Görüntü dosyası okunamadı:\n\"" + scanFile_ + "\"\nDosya bir resim değil ya da bozuk.");
}

// The previous customer's hand-off and scan go at the start of every job
// that gets its turn, whatever becomes of it.
TEST_F(ScanJobs, NoJobLeavesAnEarlierHandOffOrScanBehind) {
  struct Case {
    const char* what;
    bool cardInFeeder;
    std::string resultFile;
    JobOutcome outcome;
  };
  const std::vector<Case> cases = {
      {"cancelled at the feeder", false, launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}), JobOutcome::Cancelled},
      {"nothing read", true, launcher_test::ReaderResultFile({{u"NO. / ", u""}, {u"ADI / ", u""}}),
       JobOutcome::NothingRead},
  };
  const std::string cardBytes = test_support::ReadBytes(scanFile_);
  for (const Case& c : cases) {
    test_support::WriteBytes(Folder() + "Selvorin.txt", "previous customer\r\n");
    test_support::WriteBytes(Folder() + "20080808F.BMP", "previous scan");
    if (c.cardInFeeder) test_support::WriteBytes(scanFile_, cardBytes);
    else platform::DeleteFileIfExists(scanFile_);
    ReaderAnswers("20080808F.txt", c.resultFile);
    boxes_.Clear();
    if (!c.cardInFeeder) boxes_.Answer(platform::BoxAnswer::Cancel);
    launcher::ScanJobRunner runner = Runner();
    EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "7"), c.outcome) << c.what;
    EXPECT_FALSE(test_support::FileExists(Folder() + "Selvorin.txt")) << c.what;
    EXPECT_FALSE(test_support::FileExists(Folder() + "Images/7.jpg")) << c.what;
    EXPECT_NE(test_support::ReadBytes(Folder() + "20080808F.BMP"), "previous scan") << c.what;
  }
  EXPECT_EQ(ErrorShown(),
            "Karttan hiçbir bilgi okunamadı.\nKartın istenen yüzünün tarandığını ve bir OCR programının "
            "kurulu olduğunu denetleyip yeniden deneyiniz.");
}

TEST_F(ScanJobs, AJobWaitsForTheRunningOneAndGivesUpAsBusy) {
  test_support::WriteBytes(Folder() + "Selvorin.txt", "the running job's\r\n");
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
  {
    platform::FileLock running(Folder() + "scandesk.lock", std::chrono::milliseconds(0));
    ASSERT_EQ(running.outcome(), platform::FileLock::Outcome::Held);
    launcher::ScanJobRunner runner(
        Folder(), {&StandInReader::Entry, &StandInReader::Entry},
        [] { return std::make_unique<launcher::FileScanSource>("/nonexistent"); }, std::chrono::milliseconds(150));
    EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "8"), JobOutcome::Busy);
    ASSERT_EQ(boxes_.count(), 1u);
    EXPECT_EQ(boxes_.requests()[0].icon, platform::BoxIcon::Warning);
    EXPECT_EQ(ErrorShown().rfind("Başka bir kart taranıyor", 0), 0u) << ErrorShown();
    EXPECT_EQ(reader_.calls, 0);
    // What belongs to the running job stays as it is.
    EXPECT_EQ(test_support::ReadBytes(Folder() + "Selvorin.txt"), "the running job's\r\n");
  }
  // Once the running job is over the lock is free.
  launcher::ScanJobRunner runner = Runner();
  EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "8"), JobOutcome::Done) << ErrorShown();
}

TEST_F(ScanJobs, FolderWhoseResultPathTheReaderWouldCutIsRefusedBeforeTheScan) {
  // The reader hands back at most 200 units; the result name needs room.
  for (const auto& [length, fits] : std::vector<std::pair<size_t, bool>>{{176, true}, {177, false}, {240, false}}) {
    std::string folder = Folder();
    folder += std::string(length - folder.size() - 1, 'k') + "/";
    ASSERT_EQ(folder.size(), length);
    test_support::WriteBytes(folder + "Images/.keep", "");
    ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
    reader_.calls = 0;
    boxes_.Clear();
    const std::string scanFile = scanFile_;
    launcher::ScanJobRunner runner(folder, {&StandInReader::Entry, nullptr},
                                   [scanFile] { return std::make_unique<launcher::FileScanSource>(scanFile); });
    EXPECT_EQ(runner.Run(ScanJob::IdCardFront, "1"), fits ? JobOutcome::Done : JobOutcome::Stopped) << length;
    EXPECT_EQ(reader_.calls, fits ? 1 : 0) << length;
    EXPECT_EQ(test_support::FileExists(folder + "20080808F.BMP"), fits) << length;
    if (!fits) {
      EXPECT_EQ(ErrorShown().rfind("Programın klasör yolu okuma programı için çok uzun", 0), 0u);
    }
  }
}

TEST_F(ScanJobs, ScanFileOverTheReadersPixelCapIsRefusedUnread) {
  // 12000 x 12000 white pixels: a small file that would unpack beyond the cap.
  launcher::PixPtr huge(pixCreate(12000, 12000, 1));
  ASSERT_TRUE(huge);
  ASSERT_EQ(pixWrite(scanFile_.c_str(), huge.get(), IFF_PNG), 0);
  huge.reset();
  const launcher::AcquireResult acquired = launcher::FileScanSource(scanFile_).AcquireOnePage();
  EXPECT_EQ(acquired.kind, launcher::AcquireResult::Kind::Failed);
  EXPECT_FALSE(acquired.page);
  EXPECT_EQ(acquired.error.rfind("Görüntü dosyası bir kart taraması için çok büyük (12000 x 12000 piksel)", 0), 0u)
      << acquired.error;
}

TEST_F(ScanJobs, RunOnceGivesTheExitCodes) {
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
  launcher::ScanJobRunner runner = Runner();
  const char* good[] = {"scandesk", "1", "0", "0"};
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, good), runner), launcher::kExitDone);
  const char* badType[] = {"scandesk", "1", "7", "0"};
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, badType), runner),
            launcher::kExitBadCommandLine);
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({}));
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, good), runner), launcher::kExitNothingRead);
  reader_.resultFilePath.clear();
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, good), runner), launcher::kExitJobStopped);
  platform::DeleteFileIfExists(scanFile_);
  boxes_.Answer(platform::BoxAnswer::Cancel);
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, good), runner), launcher::kExitCancelled);
}

}  // namespace
