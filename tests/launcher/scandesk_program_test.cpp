// The scandesk program itself, run as the front office runs it, with nobody
// at the screen: dialogs on standard error, OK/Cancel answered Cancel, and
// the exit code. The program lives in a copy of its folder, since it writes
// beside itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher/label_tables.h"
#include "launcher/result_import.h"
#include "platform/file_lock.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct ProgramRun {
  int exitCode = -1;
  std::string standardOutput;
  std::string standardError;
};

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A started copy of scandesk; its output goes to files in scratch.
class StartedProgram {
 public:
  StartedProgram(const std::string& program, std::vector<std::string> argv, std::vector<std::string> environment,
                 const std::string& outputStem)
      : outFile_(outputStem + ".out"), errFile_(outputStem + ".err") {
    argv.insert(argv.begin(), program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(environment).data()) !=
        0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  pid_t pid() const { return pid_; }

  // Waits for the end, killing a program that outlives the limit (a hang
  // fails the test instead of stalling the suite).
  ProgramRun Wait(std::chrono::seconds limit = 300s) {
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        ADD_FAILURE() << "scandesk did not end within " << limit.count() << " s";
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    if (pid_ > 0) run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
    run.standardOutput = test_support::ReadBytes(outFile_);
    run.standardError = test_support::ReadBytes(errFile_);
    return run;
  }

  ~StartedProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
  std::string outFile_;
  std::string errFile_;
};

class ScandeskProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(test_support::BinPath("scandesk"), Program());
    test_support::WriteBytes(folder_.Join("Images/.keep"), "");
  }

  std::string Program() const { return folder_.Join("scandesk"); }
  std::string InFolder(const std::string& name) const { return folder_.Join(name); }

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

  // This process's environment without any display, plus the given
  // NAME=value settings.
  static std::vector<std::string> Environment(const std::vector<std::string>& settings) {
    std::vector<std::string> environment = settings;
    environment.push_back("LD_LIBRARY_PATH=" + test_support::BinPath(""));
    for (char** entry = environ; *entry; ++entry) {
      const std::string_view variable(*entry);
      const bool display = variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
                           variable.starts_with("QT_QPA_PLATFORM=") || variable.starts_with("LD_LIBRARY_PATH=");
      if (!display) environment.emplace_back(variable);
    }
    return environment;
  }

  std::unique_ptr<StartedProgram> Start(const std::vector<std::string>& args,
                                        const std::vector<std::string>& settings = {}) {
    const std::string stem = scratch_.Join("run" + std::to_string(++runs_));
    return std::make_unique<StartedProgram>(Program(), args, Environment(settings), stem);
  }

  ProgramRun Run(const std::vector<std::string>& args, const std::vector<std::string>& settings = {}) {
    return Start(args, settings)->Wait();
  }

  test_support::ScopedMachineRoot root_;  // empty: no OCR engine installed
  test_support::ScopedTempFolder folder_;
  test_support::ScopedTempFolder scratch_;
  int runs_ = 0;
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
  EXPECT_FALSE(test_support::FileExists(InFolder("20080808F.BMP")));
}

TEST_F(ScandeskProgram, HelpAndVersionAnswerWithoutStartingAJob) {
  const ProgramRun help = Run({"--help"}, {"DISPLAY=:0"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.standardOutput.rfind("Usage: scandesk KEY TYPE SIDE", 0), 0u) << help.standardOutput;
  EXPECT_NE(help.standardOutput.find("5  busy"), std::string::npos);
  const ProgramRun version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.standardOutput.rfind("scandesk ", 0), 0u) << version.standardOutput;
  EXPECT_EQ(help.standardError + version.standardError, "");
  EXPECT_FALSE(test_support::FileExists(InFolder("scandesk.lock")));
}

TEST_F(ScandeskProgram, CancelAtTheEmptyFeederEndsWithItsCodeAndNoHandOff) {
  // No scan file: the feeder is empty and the unattended answer is Cancel.
  test_support::WriteBytes(InFolder("Selvorin.txt"), "the previous customer\r\n");
  test_support::WriteBytes(InFolder("20080808F.BMP"), "the previous scan");
  const ProgramRun run = Run({"123", "0", "0"}, {"SCANDESK_SCAN_FILE=" + scratch_.Join("no-card.png")});
  EXPECT_EQ(run.exitCode, 3) << run.standardError;
  const size_t warning = run.standardError.find("Tarayıcı besleme ünitesi boş!");
  ASSERT_NE(warning, std::string::npos) << run.standardError;
  EXPECT_NE(run.standardError.find("Lütfen belgeyi yerleştiriniz.", warning), std::string::npos);
  EXPECT_FALSE(test_support::FileExists(InFolder("20080808F.BMP")));
  EXPECT_FALSE(test_support::FileExists(InFolder("Selvorin.txt")));
  EXPECT_FALSE(test_support::FileExists(InFolder("Images/123.jpg")));
}

TEST_F(ScandeskProgram, WithoutAnOcrEngineNothingIsReadAndNothingHandedOver) {
  test_support::WriteBytes(InFolder("Selvorin.txt"), "the previous customer\r\n");
  const ProgramRun run =
      Run({"123", "0", "0"}, {"SCANDESK_SCAN_FILE=" + test_support::SourcePath("samples/kimlik-F.png")});
  EXPECT_EQ(run.exitCode, 4) << run.standardError;
  EXPECT_NE(run.standardError.find("Karttan hiçbir bilgi okunamadı."), std::string::npos) << run.standardError;
  EXPECT_FALSE(test_support::FileExists(InFolder("Selvorin.txt")));
  EXPECT_FALSE(test_support::FileExists(InFolder("Images/123.jpg")));
}

TEST_F(ScandeskProgram, ASecondJobWaitsForTheLockAndGivesUpAsBusy) {
  test_support::WriteBytes(InFolder("scandesk.ini"), "[cfg]\nWait=1\n");
  const std::vector<std::string> noCard = {"SCANDESK_SCAN_FILE=" + scratch_.Join("no-card.png")};
  {
    platform::FileLock running(InFolder("scandesk.lock"), 0ms);
    ASSERT_EQ(running.outcome(), platform::FileLock::Outcome::Held);
    const ProgramRun busy = Run({"5", "1", "0"}, noCard);
    EXPECT_EQ(busy.exitCode, 5) << busy.standardError;
    EXPECT_NE(busy.standardError.find("Başka bir kart taranıyor"), std::string::npos) << busy.standardError;
    EXPECT_EQ(busy.standardError.find("besleme"), std::string::npos);  // it never got to scan
  }
  // Held for a while, then let go: the job waits and then runs.
  test_support::WriteBytes(InFolder("scandesk.ini"), "[cfg]\nWait=60\n");
  auto running = std::make_unique<platform::FileLock>(InFolder("scandesk.lock"), 0ms);
  auto waiting = Start({"5", "1", "0"}, noCard);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(waitpid(waiting->pid(), nullptr, WNOHANG), 0) << "it did not wait";
  running.reset();
  const ProgramRun after = waiting->Wait(60s);
  EXPECT_EQ(after.exitCode, 3) << after.standardError;
}

TEST_F(ScandeskProgram, ADisplayThatIsGoneMeansRunningWithoutOne) {
  const ProgramRun run = Run({"123", "7", "0"}, {"DISPLAY=:93"});
  EXPECT_EQ(run.exitCode, 2) << run.standardError;
  EXPECT_NE(run.standardError.find("Tarama tipi geçersiz!"), std::string::npos) << run.standardError;
}

TEST_F(ScandeskProgram, OffscreenWindowRunsTheTimerAndCloses) {
  // The hidden form, its tray icon and its one-second timer, drawn nowhere.
  const ProgramRun run = Run({"123", "7", "0"}, {"QT_QPA_PLATFORM=offscreen"});
  EXPECT_EQ(run.exitCode, 2) << run.standardError;
  EXPECT_NE(run.standardError.find("Tarama tipi geçersiz!"), std::string::npos) << run.standardError;
}

// SANE's test backend, enabled for these runs only through SANE_CONFIG_DIR.
class ScandeskWithSane : public ScandeskProgram {
 protected:
  void SetUp() override {
    ScandeskProgram::SetUp();
    test_support::WriteBytes(saneConfig_.Join("dll.conf"), "test\n");
  }
  // The backend's settings for the next run; readStatus is what sane_read
  // answers ("Default" scans).
  void SaneTestDevice(const std::string& readStatus) {
    test_support::WriteBytes(saneConfig_.Join("test.conf"),
                             "number_of_devices 1\n"
                             "test-picture \"Color pattern\"\n"
                             "br_x 20.0\nbr_y 15.0\n"
                             "read-status-code \"" +
                                 readStatus + "\"\n");
  }
  ProgramRun RunWithSane(const std::vector<std::string>& args, const std::string& device = "test:0") {
    return Start(args, {"SANE_CONFIG_DIR=" + saneConfig_.path(), "SCANDESK_DEVICE=" + device})->Wait(120s);
  }

  test_support::ScopedTempFolder saneConfig_;
};

TEST_F(ScandeskWithSane, ScansFromTheNamedDevice) {
  SaneTestDevice("Default");
  const ProgramRun run = RunWithSane({"1", "0", "0"});
  // The test picture is no card: the reader finds nothing on it.
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(run.standardError.find("besleme"), std::string::npos) << run.standardError;
  EXPECT_FALSE(test_support::FileExists(InFolder("Selvorin.txt")));
  PIX* scan = pixRead(InFolder("20080808F.BMP").c_str());
  ASSERT_TRUE(scan) << run.standardError;
  EXPECT_EQ(pixGetXRes(scan), 300);
  EXPECT_EQ(pixGetDepth(scan), 32);
  pixDestroy(&scan);
}

TEST_F(ScandeskWithSane, EmptyFeederJamAndMissingDeviceEachEndTheJob) {
  struct Case {
    const char* readStatus;
    const char* device;
    int exitCode;
    const char* told;
  };
  const std::vector<Case> cases = {
      {"SANE_STATUS_NO_DOCS", "test:0", 3, "Tarayıcı besleme ünitesi boş!\nLütfen belgeyi yerleştiriniz."},
      {"SANE_STATUS_JAMMED", "test:0", 1, "Kart tarayıcıda sıkıştı.\nKartı tarayıcıdan çıkarıp yeniden taratınız."},
      {"Default", "test:7", 1, "Tarayıcı bulunamadı ya da açılamadı (\"test:7\")."},
  };
  for (const Case& c : cases) {
    SaneTestDevice(c.readStatus);
    test_support::WriteBytes(InFolder("Selvorin.txt"), "the previous customer\r\n");
    const ProgramRun run = RunWithSane({"2", "1", "1"}, c.device);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.readStatus << run.standardError;
    EXPECT_NE(run.standardError.find(c.told), std::string::npos) << c.readStatus << run.standardError;
    EXPECT_FALSE(test_support::FileExists(InFolder("20080808B.BMP"))) << c.readStatus;
    EXPECT_FALSE(test_support::FileExists(InFolder("Selvorin.txt"))) << c.readStatus;
  }
}

#ifdef SCANDESK_END_TO_END
// Whole roads on generated cards: file source, reader, OCR engine, hand-off
// file and JPEG copy.
class ScandeskEndToEnd : public ScandeskProgram {
 protected:
  void SetUp() override {
    ScandeskProgram::SetUp();
    ASSERT_TRUE(RunTool("scandesk-register-engines", {test_support::BinPath("")}, {"SCANDESK_ROOT=" + root_.path()}));
    for (const char* settings :
         {"ID4123WF.ini", "ID4123WB.ini", "ID4123MF.ini", "ID4123MB.ini", "DL4123F.ini", "DL4123B.ini", "CC4123F.ini",
          "CC4123B.ini"})
      if (test_support::FileExists(test_support::BinPath(settings)))
        std::filesystem::copy_file(test_support::BinPath(settings), InFolder(settings));
  }

  // A generated card and what a perfect reading hands over for job: the
  // card's truth through the job's label table.
  std::string Card(const std::string& kind, int seed, launcher::ScanJob job, std::string& expected) {
    const std::string card = scratch_.Join(kind + std::to_string(seed) + ".bmp");
    EXPECT_TRUE(RunTool(
        "cardgen",
        {"--kind", kind, "--side", "front", "--seed", std::to_string(seed), "--level", "clean", "--out", card}, {}));
    std::vector<std::string> truthLines;
    std::istringstream truth(test_support::ReadBytes(scratch_.Join(kind + std::to_string(seed) + ".truth")));
    for (std::string line; std::getline(truth, line);)
      truthLines.push_back(platform::ToCp1254(platform::FromUtf8(line)));
    expected = launcher::HandOffFileBytes(launcher::MatchLabelValues(truthLines, launcher::LabelTableOf(job)));
    return card;
  }

  std::vector<std::string> JobSettings(const std::string& card) {
    return {"SCANDESK_SCAN_FILE=" + card, "SCANDESK_ROOT=" + root_.path(), "QT_QPA_PLATFORM=offscreen",
            "OMP_THREAD_LIMIT=1"};
  }
};

TEST_F(ScandeskEndToEnd, ReadsAGeneratedIdCardFront) {
  std::string expected;
  const std::string card = Card("id", 3, launcher::ScanJob::IdCardFront, expected);
  const ProgramRun run = Run({"123", "0", "0"}, JobSettings(card));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(test_support::FileExists(InFolder("Images/123.jpg")));
  EXPECT_EQ(test_support::ReadBytes(InFolder("Selvorin.txt")), expected);
}

TEST_F(ScandeskEndToEnd, ReadsAGeneratedChipIdCardFrontAsDocumentTypeTwo) {
  std::string expected;
  const std::string card = Card("chip-id", 3, launcher::ScanJob::ChipIdFront, expected);
  const ProgramRun run = Run({"124", "2", "0"}, JobSettings(card));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(test_support::ReadBytes(InFolder("Selvorin.txt")), expected);
}

// The pid of the holder of the job lock, from the kernel's lock table; 0
// while nobody holds it.
pid_t LockHolder(const std::string& lockPath) {
  struct stat info;
  if (stat(lockPath.c_str(), &info) != 0) return 0;
  std::ifstream locks("/proc/locks");
  const std::string inode = ":" + std::to_string(info.st_ino) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find("FLOCK") == std::string::npos || line.find("->") != std::string::npos) continue;
    if (line.find(inode) == std::string::npos) continue;
    std::istringstream fields(line);
    std::string number, kind, advisory, mode;
    pid_t pid = 0;
    fields >> number >> kind >> advisory >> mode >> pid;
    return pid;
  }
  return 0;
}

// An identity-card front and a licence front started together, as two
// front-office places might: the second waits for the first, and each
// hands over its own card. The waiting one is held stopped while the
// front office of the first reads its hand-off; meanwhile every look at
// the hand-off file finds it absent or whole, never half-written.
TEST_F(ScandeskEndToEnd, TwoJobsStartedTogetherEachHandOverTheirOwnCard) {
  std::string idExpected, licenceExpected;
  const std::string idCard = Card("id", 3, launcher::ScanJob::IdCardFront, idExpected);
  const std::string licenceCard = Card("licence", 4, launcher::ScanJob::LicenceFront, licenceExpected);

  std::atomic<bool> watching = true;
  std::set<std::string> seen;
  std::thread watcher([&] {
    while (watching) {
      std::ifstream file(InFolder("Selvorin.txt"), std::ios::binary);
      if (file) seen.insert(std::string(std::istreambuf_iterator<char>(file), {}));
      std::this_thread::sleep_for(1ms);  // leaves the cores to the readers
    }
  });

  auto id = Start({"101", "0", "0"}, JobSettings(idCard));
  auto licence = Start({"102", "1", "0"}, JobSettings(licenceCard));
  pid_t holder = 0;
  for (auto deadline = std::chrono::steady_clock::now() + 60s; !holder && std::chrono::steady_clock::now() < deadline;)
    holder = LockHolder(InFolder("scandesk.lock"));
  ASSERT_TRUE(holder == id->pid() || holder == licence->pid()) << holder;
  StartedProgram& first = holder == id->pid() ? *id : *licence;
  StartedProgram& second = holder == id->pid() ? *licence : *id;
  const std::string& firstExpected = holder == id->pid() ? idExpected : licenceExpected;
  const std::string& secondExpected = holder == id->pid() ? licenceExpected : idExpected;

  kill(second.pid(), SIGSTOP);
  const ProgramRun firstRun = first.Wait();
  EXPECT_EQ(firstRun.exitCode, 0) << firstRun.standardError;
  EXPECT_EQ(test_support::ReadBytes(InFolder("Selvorin.txt")), firstExpected);
  kill(second.pid(), SIGCONT);
  const ProgramRun secondRun = second.Wait();
  EXPECT_EQ(secondRun.exitCode, 0) << secondRun.standardError;
  EXPECT_EQ(test_support::ReadBytes(InFolder("Selvorin.txt")), secondExpected);
  EXPECT_TRUE(test_support::FileExists(InFolder("Images/101.jpg")));
  EXPECT_TRUE(test_support::FileExists(InFolder("Images/102.jpg")));

  watching = false;
  watcher.join();
  for (const std::string& content : seen)
    EXPECT_TRUE(content == idExpected || content == licenceExpected) << "seen: " << content;
}
#endif

}  // namespace
