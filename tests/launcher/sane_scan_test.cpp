// The scan step on SANE's test backend: the feeder's ten sheets, the
// empty-feeder warning answered OK or Cancel, the job that ends at Cancel,
// and the device named in the settings.
//
// The feeder is emptied by taking its ten sheets: the backend then reports
// "no documents" from sane_start. Its read-return-value option reports it
// from sane_read instead, but cancelling that scan now and then deadlocks
// inside the backend's reader thread, so the tests keep away from it.
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <string>

#include "launcher/command_line.h"
#include "launcher/launcher_texts.h"
#include "launcher/sane_scan_source.h"
#include "launcher/scan_job.h"
#include "launcher/scan_step.h"
#include "launcher_fixtures.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_support.h"

namespace {

using launcher::ScanStepOutcome;
using launcher_test::StandInReader;

const std::u16string kWarning = u"Tarayıcı besleme ünitesi boş!\nLütfen belgeyi yerleştiriniz.";

// SANE reads SANE_CONFIG_DIR once per process and keeps it across
// sane_exit, so one folder serves every test here; the test backend reads
// its test.conf afresh at each sane_init.
const std::string& SaneConfigFolder() {
  static test_support::ScopedTempFolder folder;
  static test_support::ScopedEnvironment configDir("SANE_CONFIG_DIR", folder.path());
  return folder.path();
}

class SaneScan : public ::testing::Test {
 protected:
  void SetUp() override { launcher_test::WriteSaneTestConfig(SaneConfigFolder()); }

  // Takes the feeder's ten sheets without any warning.
  void EmptyTheFeeder(launcher::SaneScanSource& scanner) {
    launcher::PixPtr picture;
    for (int sheet = 0; sheet < 10; ++sheet)
      ASSERT_EQ(launcher::RunScanStep(scanner, BmpPath(), picture).outcome, ScanStepOutcome::Saved) << sheet;
    EXPECT_EQ(boxes_.count(), 0u);
    platform::DeleteFileIfExists(BmpPath());
  }
  std::string BmpPath() const { return folder_.Join("20080808F.BMP"); }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder folder_;
  test_support::RecordingMessageBoxes boxes_;
};

void ExpectFeederWarning(const platform::MessageBoxRequest& box) {
  EXPECT_EQ(box.text, kWarning);
  EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
  EXPECT_EQ(box.buttons, platform::BoxButtons::OkCancel);
}

TEST_F(SaneScan, FeederEmptiedAfterTenSheetsThenLoadedAgainOnOk) {
  launcher::SaneScanSource scanner(launcher::kScannerName);  // no such device: the default one
  EmptyTheFeeder(scanner);
  launcher::PixPtr picture;

  boxes_.Answer(platform::BoxAnswer::Ok);  // the clerk puts the card in
  const launcher::ScanStepResult eleventh = launcher::RunScanStep(scanner, BmpPath(), picture);
  ASSERT_EQ(eleventh.outcome, ScanStepOutcome::Saved) << eleventh.error;
  ASSERT_EQ(boxes_.count(), 1u);
  ExpectFeederWarning(boxes_.requests()[0]);

  launcher::PixPtr saved(pixRead(BmpPath().c_str()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(pixGetXRes(saved.get()), launcher::kScanDpi);  // asked of the scanner and kept in the file
  EXPECT_EQ(pixGetDepth(saved.get()), 32);                 // colour
  EXPECT_GT(pixGetWidth(saved.get()), 100);
}

TEST_F(SaneScan, CancelAtTheEmptyFeederScansNothing) {
  launcher::SaneScanSource scanner(launcher::kScannerName);
  EmptyTheFeeder(scanner);
  launcher::PixPtr picture;
  boxes_.Answer(platform::BoxAnswer::Cancel);
  EXPECT_EQ(launcher::RunScanStep(scanner, BmpPath(), picture).outcome, ScanStepOutcome::Cancelled);
  ASSERT_EQ(boxes_.count(), 1u);
  ExpectFeederWarning(boxes_.requests()[0]);
  EXPECT_FALSE(test_support::FileExists(BmpPath()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(pixGetWidth(picture.get()), 1);  // the blanked picture
}

TEST_F(SaneScan, AfterCancelTheJobEndsWithoutReadingOrHandingOver) {
  auto scanner = std::make_unique<launcher::SaneScanSource>(launcher::kScannerName);
  EmptyTheFeeder(*scanner);
  test_support::WriteBytes(BmpPath(), "the scan of an earlier run");
  test_support::WriteBytes(folder_.Join("Selvorin.txt"), "the previous customer\r\n");
  test_support::WriteBytes(folder_.Join("Images/.keep"), "");
  StandInReader& reader = StandInReader::Instance();
  reader = StandInReader{};

  launcher::ScanJobRunner runner(folder_.path() + "/", {&StandInReader::Entry, nullptr},
                                 [&scanner]() -> std::unique_ptr<launcher::ScanSource> { return std::move(scanner); });
  boxes_.Answer(platform::BoxAnswer::Cancel);
  EXPECT_EQ(runner.Run(launcher::ScanJob::IdCardFront, "77"), launcher::JobOutcome::Cancelled);

  ASSERT_EQ(boxes_.count(), 1u);
  ExpectFeederWarning(boxes_.requests()[0]);
  EXPECT_EQ(reader.calls, 0);
  EXPECT_FALSE(test_support::FileExists(BmpPath()));
  EXPECT_FALSE(test_support::FileExists(folder_.Join("Selvorin.txt")));
  EXPECT_FALSE(test_support::FileExists(folder_.Join("Images/77.jpg")));
}

TEST_F(SaneScan, NamedDeviceIsOpenedAndAMissingOneIsNamedInTheError) {
  launcher::PixPtr picture;
  {
    // One SANE session at a time: each source starts and ends its own.
    launcher::SaneScanSource named(launcher::kScannerName, "test:0");
    EXPECT_EQ(launcher::RunScanStep(named, BmpPath(), picture).outcome, ScanStepOutcome::Saved);
  }
  launcher::SaneScanSource missing(launcher::kScannerName, "test:7");
  const launcher::ScanStepResult result = launcher::RunScanStep(missing, BmpPath(), picture);
  EXPECT_EQ(result.outcome, ScanStepOutcome::Failed);
  EXPECT_EQ(result.error.rfind("Tarayıcı bulunamadı ya da açılamadı (\"test:7\")", 0), 0u) << result.error;
}

TEST(ScannerChoice, VendorAndModelPrefixWithoutRegardToCase) {
  const std::vector<launcher::ScannerInfo> scanners = {
      {"test:0", "Noname", "frontend-tester virtual device"},
      {"usb:1", "KORVELLA", "dx340 card scanner"},
      {"usb:2", "Korvella", "DX340"},
  };
  EXPECT_EQ(launcher::ChooseScannerName(scanners, "Korvella DX340"), "usb:1");
  EXPECT_EQ(launcher::ChooseScannerName({scanners[0], {"usb:3", "Korvella", "DX34"}}, "Korvella DX340"), "");
  EXPECT_EQ(launcher::ChooseScannerName({}, "Korvella DX340"), "");
}

}  // namespace
