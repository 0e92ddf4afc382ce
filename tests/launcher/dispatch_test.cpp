// The command line: the dispatch table and the error dialogs in their order.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "launcher/command_line.h"
#include "launcher/launch_dispatch.h"
#include "tests/support/test_support.h"

namespace {

using launcher::ScanJob;

struct DispatchCase {
  const char* type;
  const char* side;
  std::optional<ScanJob> job;
};

TEST(DispatchTable, ComparesTypeAndSideExactly) {
  const std::vector<DispatchCase> cases = {
      {"0", "0", ScanJob::IdCardFront}, {"0", "1", ScanJob::IdCardBack},   {"0", "", ScanJob::IdCardBack},
      {"0", "0 ", ScanJob::IdCardBack}, {"0", "B", ScanJob::IdCardBack},   {"1", "0", ScanJob::LicenceFront},
      {"1", "", ScanJob::LicenceBack},  {"1", "00", ScanJob::LicenceBack}, {"2", "0", ScanJob::ChipIdFront},
      {"2", "1", ScanJob::ChipIdBack},  {"2 ", "0", std::nullopt},         {"9", "0", std::nullopt},
      {"0 ", "0", std::nullopt},        {" 0", "0", std::nullopt},         {"", "", std::nullopt},
      {"00", "0", std::nullopt},        {"1 ", "1", std::nullopt},
      {"3", "0", ScanJob::CardLicenceFront}, {"3", "1", ScanJob::CardLicenceBack}, {"3 ", "0", std::nullopt},
  };
  for (const DispatchCase& c : cases) {
    EXPECT_EQ(launcher::JobForArguments(c.type, c.side), c.job) << "type '" << c.type << "' side '" << c.side << "'";
  }
}

TEST(DispatchTable, MissingArgumentsReadAsEmpty) {
  const char* argv[] = {"scandesk", "123", "0"};
  const launcher::LaunchArguments args = launcher::ReadLaunchArguments(3, argv);
  EXPECT_TRUE(args.anyGiven);
  EXPECT_EQ(args.recordKey, "123");
  EXPECT_EQ(args.side, "");
  EXPECT_EQ(launcher::JobForArguments(args.documentType, args.side), ScanJob::IdCardBack);

  const char* bare[] = {"scandesk"};
  const launcher::LaunchArguments none = launcher::ReadLaunchArguments(1, bare);
  EXPECT_FALSE(none.anyGiven);
  EXPECT_EQ(none.recordKey + none.documentType + none.side, "");
}

struct DialogCase {
  std::vector<const char*> argv;
  std::vector<std::u16string> dialogs;  // error boxes, in order
  std::optional<ScanJob> job;
};

TEST(CommandLineDialogs, AppearInOrderAndDecideTheJob) {
  const std::vector<DialogCase> cases = {
      {{"scandesk"}, {u"Parametre bulunamadı!", u"Tarama tipi geçersiz!"}, std::nullopt},
      {{"scandesk", "123", "9", "0"}, {u"Tarama tipi geçersiz!"}, std::nullopt},
      {{"scandesk", "123", "2", "1"}, {}, ScanJob::ChipIdBack},
      {{"scandesk", "123", "0 ", "0"}, {u"Tarama tipi geçersiz!"}, std::nullopt},
      {{"scandesk", "123"}, {u"Tarama tipi geçersiz!"}, std::nullopt},
      {{"scandesk", "123", "1", "0"}, {}, ScanJob::LicenceFront},
      {{"scandesk", "", "0", "0"}, {}, ScanJob::IdCardFront},
      {{"scandesk", "../x", "0", "0"}, {u"Kayıt anahtarı geçersiz!\n../x"}, std::nullopt},
      {{"scandesk", "a/b", "0", "0"}, {u"Kayıt anahtarı geçersiz!\na/b"}, std::nullopt},
      {{"scandesk", "a\\b", "1", "1"}, {u"Kayıt anahtarı geçersiz!\na\\b"}, std::nullopt},
      {{"scandesk", "..", "1", "1"}, {u"Kayıt anahtarı geçersiz!\n.."}, std::nullopt},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "(none)");
    test_support::RecordingMessageBoxes boxes;
    const launcher::DispatchDecision decision =
        launcher::DispatchCommandLine(launcher::ReadLaunchArguments(static_cast<int>(c.argv.size()), c.argv.data()));
    EXPECT_EQ(decision.job, c.job);
    EXPECT_EQ(decision.exitCode, c.job ? launcher::kExitDone : launcher::kExitBadCommandLine);
    const auto requests = boxes.requests();
    ASSERT_EQ(requests.size(), c.dialogs.size());
    for (size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(requests[i].text, c.dialogs[i]);
      EXPECT_EQ(requests[i].icon, platform::BoxIcon::Error);
      EXPECT_EQ(requests[i].buttons, platform::BoxButtons::Ok);
    }
  }
}

TEST(RecordKey, OnlyPlainFileNamesAreSafe) {
  for (const char* key : {"123", "", "A-17_x", ".hidden", "key.with.dots", "Çağrı"})
    EXPECT_TRUE(launcher::IsSafeRecordKey(key)) << key;
  for (const char* key : {"/etc/x", "a/b", "a\\b", "..", "../a", "a..b", "C:\\x"})
    EXPECT_FALSE(launcher::IsSafeRecordKey(key)) << key;
}

}  // namespace
