// Whole jobs with the file source: what the reader is handed, the hand-off
// file, the JPEG copy, and the errors that stop a job.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <string>

#include "launcher/command_line.h"
#include "launcher/file_scan_source.h"
#include "launcher/launch_dispatch.h"
#include "launcher/launcher_run.h"
#include "launcher/scan_job.h"
#include "launcher_fixtures.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

namespace {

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
    return launcher::ScanJobRunner(Folder(), readers, [scanFile] {
      return std::make_unique<launcher::FileScanSource>(scanFile);
    });
  }
  launcher::ScanJobRunner Runner() { return Runner({&StandInReader::Entry, &StandInReader::Entry}); }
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
  ASSERT_TRUE(runner.Run(ScanJob::IdCardFront, "123")) << ErrorShown();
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
            "123456\r\n\r\n\r\n\r\n\r\n\r\nAY\xDE" "E\r\n\r\n\r\n");
  ASSERT_EQ(runner.memoLines().size(), 2u);
  EXPECT_EQ(runner.memoLines()[1], "ADI / AY\xDE" "E");
  launcher::PixPtr jpeg(pixRead((Folder() + "Images/123.jpg").c_str()));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(pixGetWidth(jpeg.get()), 120);
}

TEST_F(ScanJobs, LicenceBackUsesTheBackScanAndTheLicenceIni) {
  ReaderAnswers("20080808B.txt", launcher_test::ReaderResultFile({{u"SAYFA / ", u""}}));
  launcher::ScanJobRunner runner = Runner();
  ASSERT_TRUE(runner.Run(ScanJob::LicenceBack, "9")) << ErrorShown();
  EXPECT_EQ(reader_.imagePath, platform::FromUtf8(Folder() + "20080808B.BMP"));
  EXPECT_EQ(reader_.iniPath, platform::FromUtf8(Folder() + "DL4123.ini"));
  EXPECT_EQ(test_support::ReadBytes(Folder() + "Selvorin.txt"), "\r\n\r\n\r\n-\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(test_support::FileExists(Folder() + "Images/9.jpg"));
}

TEST_F(ScanJobs, ReaderWithoutResultStopsTheJobWithAnError) {
  // Empty buffer, or a buffer the reader filled to the last unit without a
  // terminator: the result file cannot be opened; no hand-off, no copy.
  for (bool fillWholeBuffer : {false, true}) {
    reader_.fillWholeBuffer = fillWholeBuffer;
    boxes_.Clear();
    launcher::ScanJobRunner runner = Runner();
    EXPECT_FALSE(runner.Run(ScanJob::IdCardBack, "5"));
    ASSERT_EQ(boxes_.count(), 1u);
    EXPECT_EQ(boxes_.requests()[0].icon, platform::BoxIcon::Error);
    EXPECT_EQ(ErrorShown().rfind("Cannot open file \"", 0), 0u) << ErrorShown();
    EXPECT_FALSE(test_support::FileExists(Folder() + "Selvorin.txt"));
    EXPECT_FALSE(test_support::FileExists(Folder() + "Images/5.jpg"));
  }
  EXPECT_NE(ErrorShown().find(std::string(254, 'a') + "\""), std::string::npos);  // cut at the buffer's end
}

TEST_F(ScanJobs, MissingImagesFolderStopsAfterTheHandOffFile) {
  test_support::RemoveTreeForcibly(Folder() + "Images");
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
  launcher::ScanJobRunner runner = Runner();
  EXPECT_FALSE(runner.Run(ScanJob::IdCardFront, "123"));
  EXPECT_EQ(ErrorShown().rfind("Cannot create file \"" + Folder() + "Images/123.jpg\"", 0), 0u) << ErrorShown();
  EXPECT_TRUE(test_support::FileExists(Folder() + "Selvorin.txt"));
}

TEST_F(ScanJobs, UnsafeRecordKeyOrMissingReaderStopBeforeAnythingIsWritten) {
  launcher::ScanJobRunner runner = Runner();
  EXPECT_FALSE(runner.Run(ScanJob::IdCardFront, "../outside"));
  EXPECT_EQ(reader_.calls, 0);

  launcher::ScanJobRunner withoutReaders = Runner({});
  EXPECT_FALSE(withoutReaders.Run(ScanJob::LicenceFront, "1"));
  EXPECT_EQ(boxes_.count(), 2u);
  EXPECT_FALSE(test_support::FileExists(Folder() + "Selvorin.txt"));
  EXPECT_FALSE(test_support::FileExists(folder_.path() + "/outside.jpg"));
}

TEST_F(ScanJobs, MissingScanFileIsAnEmptyFeederAndUnreadableOneAnError) {
  platform::DeleteFileIfExists(scanFile_);
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({}));
  boxes_.Answer(platform::BoxAnswer::Ok);  // OK, but still no card: asked again
  boxes_.Answer(platform::BoxAnswer::Cancel);
  launcher::ScanJobRunner runner = Runner();
  EXPECT_TRUE(runner.Run(ScanJob::IdCardFront, "1"));  // goes on without a scan
  ASSERT_EQ(boxes_.count(), 2u);
  EXPECT_EQ(boxes_.requests()[1].icon, platform::BoxIcon::Warning);
  EXPECT_FALSE(test_support::FileExists(Folder() + "20080808F.BMP"));

  test_support::WriteBytes(scanFile_, "not an image");
  boxes_.Clear();
  EXPECT_FALSE(runner.Run(ScanJob::IdCardFront, "1"));
  EXPECT_NE(ErrorShown().find(scanFile_), std::string::npos) << ErrorShown();
}

TEST_F(ScanJobs, RunOnceGivesTheExitCodes) {
  ReaderAnswers("20080808F.txt", launcher_test::ReaderResultFile({{u"NO. / ", u"1"}}));
  launcher::ScanJobRunner runner = Runner();
  const char* good[] = {"scandesk", "1", "0", "0"};
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, good), runner), launcher::kExitDone);
  const char* badType[] = {"scandesk", "1", "3", "0"};
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, badType), runner),
            launcher::kExitBadCommandLine);
  reader_.resultFilePath.clear();
  EXPECT_EQ(launcher::RunLauncherOnce(launcher::ReadLaunchArguments(4, good), runner), launcher::kExitJobStopped);
}

}  // namespace
