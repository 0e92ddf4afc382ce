// The scandesk program itself, run as the front office runs it, with nobody
// at the screen: dialogs on standard error, OK/Cancel answered Cancel, and
// the exit code. The program lives in a copy of its folder, since it writes
// beside itself.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "launcher/label_tables.h"
#include "launcher/result_import.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string standardError;
};

class ScandeskProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(test_support::BinPath("scandesk"), Program());
    test_support::WriteBytes(folder_.Join("Images/.keep"), "");
  }

  std::string Program() const { return folder_.Join("scandesk"); }

  // Runs a program from the bin folder to its end; true when it exits 0.
  static bool RunTool(const std::string& name, std::vector<std::string> args, std::vector<std::string> settings) {
    args.insert(args.begin(), test_support::BinPath(name));
    for (char** entry = environ; *entry; ++entry) settings.emplace_back(*entry);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, Pointers(args).data(), Pointers(settings).data()) != 0)
      return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Runs the copy without any display, plus the given NAME=value settings.
  ProgramRun Run(const std::vector<std::string>& args, const std::vector<std::string>& settings = {}) {
    std::vector<std::string> environment = settings;
    environment.push_back("LD_LIBRARY_PATH=" + test_support::BinPath(""));
    for (char** entry = environ; *entry; ++entry) {
      const std::string_view variable(*entry);
      const bool display = variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
                           variable.starts_with("QT_QPA_PLATFORM=") || variable.starts_with("LD_LIBRARY_PATH=");
      if (!display) environment.emplace_back(variable);
    }
    std::vector<std::string> argv = {Program()};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string errorFile = scratch_.Join("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    ProgramRun run;
    if (posix_spawn(&pid, Program().c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(environment).data()) ==
        0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.standardError = test_support::ReadBytes(errorFile);
    return run;
  }

  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder folder_;
  test_support::ScopedTempFolder scratch_;
};

TEST_F(ScandeskProgram, CommandLineErrorsGoToStandardErrorInOrder) {
  const ProgramRun none = Run({});
  EXPECT_EQ(none.exitCode, 2);
  const size_t missing = none.standardError.find("Parametre bulunamadı!");
  const size_t invalid = none.standardError.find("Tarama tipi geçersiz!");
  ASSERT_NE(missing, std::string::npos) << none.standardError;
  ASSERT_NE(invalid, std::string::npos) << none.standardError;
  EXPECT_LT(missing, invalid);

  const ProgramRun badType = Run({"123", "0 ", "0"});
  EXPECT_EQ(badType.exitCode, 2);
  EXPECT_EQ(badType.standardError.find("Parametre bulunamadı!"), std::string::npos);
  EXPECT_NE(badType.standardError.find("Tarama tipi geçersiz!"), std::string::npos);

  const ProgramRun badKey = Run({"../x", "0", "0"});
  EXPECT_EQ(badKey.exitCode, 2);
  EXPECT_NE(badKey.standardError.find("Kayıt anahtarı geçersiz!"), std::string::npos);
  EXPECT_FALSE(test_support::FileExists(folder_.Join("20080808F.BMP")));
}

TEST_F(ScandeskProgram, UnattendedEmptyFeederAnswersCancelAndTheJobStopsWithoutAResult) {
  // No scan file: the feeder is empty; Cancel; no earlier scan, so the
  // reader names no result file and the job ends in an error.
  const ProgramRun run = Run({"123", "0", "0"}, {"SCANDESK_SCAN_FILE=" + scratch_.Join("no-card.png")});
  EXPECT_EQ(run.exitCode, 1) << run.standardError;
  const size_t warning = run.standardError.find("Tarayıcı besleme ünitesi boş!");
  ASSERT_NE(warning, std::string::npos) << run.standardError;
  EXPECT_NE(run.standardError.find("Lütfen belgeyi yerleştiriniz.", warning), std::string::npos);
  EXPECT_FALSE(test_support::FileExists(folder_.Join("20080808F.BMP")));
  EXPECT_FALSE(test_support::FileExists(folder_.Join("Selvorin.txt")));
  EXPECT_FALSE(test_support::FileExists(folder_.Join("Images/123.jpg")));
}

TEST_F(ScandeskProgram, OffscreenWindowRunsTheTimerAndCloses) {
  // The hidden form, its tray icon and its one-second timer, drawn nowhere.
  const ProgramRun run = Run({"123", "7", "0"}, {"QT_QPA_PLATFORM=offscreen"});
  EXPECT_EQ(run.exitCode, 2) << run.standardError;
  EXPECT_NE(run.standardError.find("Tarama tipi geçersiz!"), std::string::npos) << run.standardError;
}

#ifdef SCANDESK_END_TO_END
// The whole road on a generated identity-card front: file source, reader,
// OCR engine, hand-off file and JPEG copy. The window runs offscreen, where
// a dialog would go to standard error instead of waiting for a click.
TEST_F(ScandeskProgram, ReadsAGeneratedIdCardFrontEndToEnd) {
  const std::string card = scratch_.Join("card.bmp");
  ASSERT_TRUE(RunTool("cardgen", {"--kind", "id", "--side", "front", "--seed", "3", "--level", "clean", "--out", card},
                      {}));
  ASSERT_TRUE(RunTool("scandesk-register-engines", {test_support::BinPath("")}, {"SCANDESK_ROOT=" + root_.path()}));
  for (const char* settings : {"ID4123WF.ini", "ID4123WB.ini", "ID4123MF.ini", "ID4123MB.ini"})
    std::filesystem::copy_file(test_support::BinPath(settings), folder_.Join(settings));

  const ProgramRun run = Run({"123", "0", "0"}, {"SCANDESK_SCAN_FILE=" + card, "SCANDESK_ROOT=" + root_.path(),
                                                 "QT_QPA_PLATFORM=offscreen", "OMP_THREAD_LIMIT=1"});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(test_support::FileExists(folder_.Join("Images/123.jpg")));

  // What a perfect reading hands over: the card's truth through the same
  // label table.
  std::vector<std::string> truthLines;
  const std::string truth = test_support::ReadBytes(scratch_.Join("card.truth"));
  for (size_t start = 0, end; (end = truth.find('\n', start)) != std::string::npos; start = end + 1)
    truthLines.push_back(platform::ToCp1254(platform::FromUtf8(truth.substr(start, end - start))));
  ASSERT_EQ(truthLines.size(), 9u) << truth;
  const std::string expected = launcher::HandOffFileBytes(
      launcher::MatchLabelValues(truthLines, launcher::LabelTableOf(launcher::ScanJob::IdCardFront)));
  EXPECT_EQ(test_support::ReadBytes(folder_.Join("Selvorin.txt")), expected);
}
#endif

}  // namespace
