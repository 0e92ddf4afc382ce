// The card readers under fault: scans that are missing, unreadable, empty,
// truncated or claim a huge size; engines that crash, write nothing, write
// no PDF or die in the middle of a DDE conversation; a result folder that
// refuses writes; a full disk; awkward paths; two readers in two processes.
// Every case checks for the reader's code, no crash and no temporary file
// left behind (TMPDIR points at a folder of the test); a refusal must leave
// the caller's buffer and an earlier result file as they were, and a read
// that recognised nothing must write no value.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engines/register/engine_registration.h"
#include "platform/process.h"
#include "platform/text.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/shared/engine_codes.h"
#include "tests/cardgen/card_generator.h"
#include "tests/faults/scoped_tmpfs.h"
#include "tests/support/test_support.h"
#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
#include "readers/drivecard/drive_card.h"
#endif

namespace {

namespace fs = std::filesystem;
using test_support::BinPath;
using test_support::ReadBytes;
using test_support::WriteBytes;

using ReaderEntry = int32_t (*)(const char16_t*, const char16_t*, char16_t*, uint32_t);

struct ReaderKind {
  const char* name;  // reader_host's word for it
  ReaderEntry entry;
  cardgen::CardKind card;
  cardgen::CardSide side;  // the side the real reads use
  const char* scanName;    // as the launcher names that side's scan
  const char* iniName;     // the INI argument, in the build's bin folder
  const char* keyLabel;    // a result line whose value a real read must get right
  // The code for a scan it cannot decode (or whose images it cannot
  // write): a refusal before any engine runs.
  int32_t undecodableScanCode;
  int32_t pathTooLongCode;  // the code for a path beyond the reader's buffers
};

std::ostream& operator<<(std::ostream& out, const ReaderKind& kind) { return out << kind.name; }

const ReaderKind kIdentityCard{"id",
                               fnCitizenCard,
                               cardgen::CardKind::IdentityCard,
                               cardgen::CardSide::Front,
                               "20080808F.BMP",
                               "ID4123.ini",
                               "T.C KİMLİK NO / ",
                               -5,
                               kReaderPathTooLong};

#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
const ReaderKind kLicence{"licence",         fnDriveCard,  cardgen::CardKind::Licence,   cardgen::CardSide::Front,
                          "20080808F.BMP",   "DL4123.ini", "BELGE NO-LICENCE NUMBER / ", kReaderUndecodableScan,
                          kReaderPathTooLong};
#endif

const char16_t kUntouched[] = u"untouched";
const std::string kEarlierResult = "an earlier result file that must survive";

// One generated scan per reader, side and seed, made once per process.
const std::string& ScanBytes(const ReaderKind& kind, uint64_t seed) {
  static std::map<std::pair<std::string, uint64_t>, std::string> made;
  std::string& bytes = made[{kind.name, seed}];
  if (bytes.empty()) {
    const cardgen::GeneratedScan scan = cardgen::GenerateScan({kind.card, kind.side, seed});
    test_support::ScopedTempFolder folder;
    std::string error;
    const std::string path = folder.Join("scan.bmp");
    if (!cardgen::WriteScan(scan, path, &error)) ADD_FAILURE() << error;
    bytes = ReadBytes(path);
  }
  return bytes;
}

// The value the truth gives for `label`.
std::string TruthValue(const ReaderKind& kind, uint64_t seed, const std::string& label) {
  for (const cardgen::TruthField& field : cardgen::GenerateScan({kind.card, kind.side, seed}).truth) {
    if (field.label == label) return field.value;
  }
  ADD_FAILURE() << "no truth for " << label;
  return {};
}

// A result file's text as UTF-8 (it is UTF-16LE with a byte-order mark).
std::string ResultText(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return {};
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return platform::ToUtf8(text);
}

struct Outcome {
  int32_t code = 0;
  std::u16string result;
};

class ReaderFaults : public testing::TestWithParam<ReaderKind> {
 protected:
  void SetUp() override { RegisterEngines(BinPath("")); }

  const ReaderKind& kind() const { return GetParam(); }

  void RegisterEngines(const std::string& folder) {
    std::string error;
    ASSERT_TRUE(engine_registration::RegisterEngines(folder, &error)) << error;
  }
  void RegisterFaultyEngines() { RegisterEngines(FAULT_ENGINES_DIR); }

  // Writes the generated scan of `seed` at `path`.
  std::string PlaceScan(const std::string& path, uint64_t seed = 1) {
    WriteBytes(path, ScanBytes(kind(), seed));
    return path;
  }
  // Where a read of `scan` puts its result, and an earlier one placed there.
  static std::string EarlierResultPath(const std::string& scan) {
    return fs::path(scan).replace_extension(".txt").string();
  }
  static void PlaceEarlierResult(const std::string& scan) { WriteBytes(EarlierResultPath(scan), kEarlierResult); }

  Outcome Read(const std::string& scan) {
    Outcome outcome;
    char16_t buffer[256];
    std::copy(std::begin(kUntouched), std::end(kUntouched), buffer);
    const std::u16string image = platform::FromUtf8(scan), ini = platform::FromUtf8(BinPath(kind().iniName));
    outcome.code = kind().entry(image.c_str(), ini.c_str(), buffer, 200);
    outcome.result = buffer;
    return outcome;
  }

  // A refused read: the code, the caller's buffer as it was, and nothing
  // written beside the scan.
  void ExpectRefused(const std::string& scan, int32_t code) {
    const Outcome outcome = Read(scan);
    EXPECT_EQ(outcome.code, code);
    EXPECT_EQ(outcome.result, kUntouched);
    EXPECT_EQ(ReadBytes(EarlierResultPath(scan)), kEarlierResult);
    ExpectNoTemporaryFiles();
  }

  // A scan the reader cannot use: refused before any engine runs.
  void ExpectNothingReadFrom(const std::string& scan) { ExpectRefused(scan, kind().undecodableScanCode); }

  void ExpectNoTemporaryFiles() {
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(temp_.path())) left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << "left in TMPDIR: " << testing::PrintToString(left);
  }

  // Starts reader_host from `host` (a copy of it, or the build's own); its
  // code and result go to `report`, its standard error to report + ".err".
  static platform::ChildProcess StartHost(const std::string& host, const std::string& kindName, const std::string& scan,
                                          const std::string& ini, const std::string& report) {
    auto child = platform::ChildProcess::Spawn(host, {kindName, scan, ini, report});
    if (!child) throw std::runtime_error("cannot start " + host);
    return std::move(*child);
  }
  // The code and result in a report; code INT32_MIN when there is none.
  static Outcome HostOutcome(const std::string& report) {
    std::istringstream in(ReadBytes(report));
    Outcome outcome;
    std::string word, path;
    in >> word >> outcome.code >> word;
    std::getline(in >> std::ws, path);
    outcome.result = platform::FromUtf8(path);
    if (word != "result") outcome.code = INT32_MIN;
    return outcome;
  }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder scans_;
  test_support::ScopedTempFolder runtime_;
  // Qt makes its runtime folder when the card generator first draws.
  test_support::ScopedEnvironment xdgRuntime_{"XDG_RUNTIME_DIR", runtime_.path()};
  test_support::ScopedTempFolder temp_;
  test_support::ScopedEnvironment tmpdir_{"TMPDIR", temp_.path()};
  test_support::ScopedEnvironment tmp_{"TMP", temp_.path()};
  test_support::RecordingMessageBoxes boxes_;
};

// --- Scans the reader cannot use. ---

TEST_P(ReaderFaults, BadScansGiveAClearCodeAndLeaveNothingBehind) {
  const std::string real = ScanBytes(kind(), 1);
  std::string hugeHeader = real.substr(0, 54);  // a 24-bit BMP header claiming 20000 x 20000
  const int32_t huge = 20000;
  std::memcpy(hugeHeader.data() + 18, &huge, 4);
  std::memcpy(hugeHeader.data() + 22, &huge, 4);
  hugeHeader += std::string(4096, '\x7f');
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"truncated BMP", real.substr(0, real.size() / 3)},
      {"header only", real.substr(0, 54)},
      {"20000 x 20000 BMP header", hugeHeader},
      {"a PDF under a BMP name", "%PDF-1.4\n1 0 obj << >> endobj\n%%EOF\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string scan = scans_.Join(std::string(c.name) + "/" + kind().scanName);
    WriteBytes(scan, c.bytes);
    PlaceEarlierResult(scan);
    ExpectNothingReadFrom(scan);
  }
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_P(ReaderFaults, MissingOrUnreadableScanGivesMinusTwo) {
  const std::string missing = scans_.Join(std::string("missing/") + kind().scanName);
  PlaceEarlierResult(missing);
  ExpectRefused(missing, -2);

  // A folder in the place of the scan: unreadable for root too.
  const std::string folder = scans_.Join(std::string("folder/") + kind().scanName);
  fs::create_directories(folder);
  PlaceEarlierResult(folder);
  ExpectRefused(folder, -2);
}

TEST_P(ReaderFaults, ScanWithoutReadPermissionGivesMinusTwo) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: file permissions do not stop root from reading";
  const std::string scan = PlaceScan(scans_.Join(std::string("locked/") + kind().scanName));
  PlaceEarlierResult(scan);
  fs::permissions(scan, fs::perms::none);
  ExpectRefused(scan, -2);
}

// --- Engines that fail. ---

TEST_P(ReaderFaults, DdeEngineDyingMidConversation) {
  RegisterFaultyEngines();
  // A host of its own whose "textmill.ini" chooses the DDE engine.
  const std::string program = scans_.Join("host/reader_host");
  fs::create_directories(scans_.Join("host"));
  fs::copy_file(READER_HOST_PROGRAM, program);
  WriteBytes(scans_.Join("host/textmill.ini"), "[cfg]\ng=1\n");
  const std::string scan = PlaceScan(scans_.Join(kind().scanName));
  const std::string report = scans_.Join("report");

  for (const char* dieAt : {"[ENABLEUSERCLOSEAPP]", "[input]", "[ocr]"}) {
    SCOPED_TRACE(dieAt);
    test_support::ScopedEnvironment die("SCANDESK_FAULT_DIE_AT", dieAt);
    auto child = StartHost(program, kind().name, scan, BinPath(kind().iniName), report);
    const platform::WaitResult waited = child.Wait();
    ASSERT_EQ(waited.outcome, platform::WaitOutcome::Exited) << ReadBytes(report + ".err");
    ASSERT_EQ(waited.code, 0) << ReadBytes(report + ".err");
    const Outcome outcome = HostOutcome(report);
    EXPECT_EQ(outcome.code, kReaderEngineFailed);
    EXPECT_EQ(outcome.result, kUntouched);
    EXPECT_NE(ReadBytes(report + ".err").find("ReadIris failed"), std::string::npos) << ReadBytes(report + ".err");
    ExpectNoTemporaryFiles();
  }
}

// --- Result folders that refuse the result. ---

TEST_P(ReaderFaults, ReadOnlyResultFolderGivesMinusOneAndKeepsTheEarlierResult) {
  faults::ScopedTmpfs disk(scans_.Join("disk"), 16 * 1024);
  if (!disk.ok()) GTEST_SKIP() << disk.why();
  const std::string scan = PlaceScan(disk.Join(kind().scanName));
  PlaceEarlierResult(scan);
  ASSERT_TRUE(disk.MakeReadOnly()) << disk.why();

  const Outcome outcome = Read(scan);
  EXPECT_EQ(outcome.code, -1);
  EXPECT_EQ(ReadBytes(EarlierResultPath(scan)), kEarlierResult);
  ExpectNoTemporaryFiles();
}

TEST_P(ReaderFaults, FullDiskKeepsTheEarlierResult) {
  {
    SCOPED_TRACE("result folder full");
    faults::ScopedTmpfs disk(scans_.Join("disk"), 16 * 1024);
    if (!disk.ok()) GTEST_SKIP() << disk.why();
    const std::string scan = PlaceScan(disk.Join(kind().scanName));
    PlaceEarlierResult(scan);
    disk.Fill();
    const Outcome outcome = Read(scan);
    EXPECT_EQ(outcome.code, -1);
    EXPECT_EQ(ReadBytes(EarlierResultPath(scan)), kEarlierResult);
    ExpectNoTemporaryFiles();
  }
  {
    SCOPED_TRACE("temporary folder full");
    const std::string scan = PlaceScan(scans_.Join(std::string("full-tmp/") + kind().scanName));
    PlaceEarlierResult(scan);
    faults::ScopedTmpfs disk(scans_.Join("full-tmp-disk"), 256);
    ASSERT_TRUE(disk.ok()) << disk.why();
    disk.Fill();
    {
      test_support::ScopedEnvironment tmpdir("TMPDIR", disk.path()), tmp("TMP", disk.path());
      ExpectNothingReadFrom(scan);
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(disk.path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"filler"});
  }
}

// --- Paths. ---

TEST_P(ReaderFaults, PathWithBlanksAndTurkishLettersIsRead) {
  const std::string scan = PlaceScan(scans_.Join(std::string("kart klasörü/Şükrü Öğe İnce/") + kind().scanName));
  const Outcome outcome = Read(scan);
  ASSERT_EQ(outcome.code, 1);
  EXPECT_EQ(platform::ToUtf8(outcome.result), EarlierResultPath(scan));
  EXPECT_NE(ResultText(EarlierResultPath(scan)).find(kind().keyLabel + TruthValue(kind(), 1, kind().keyLabel)),
            std::string::npos);
  ExpectNoTemporaryFiles();
}

// A folder chain under the scans folder that makes the scan's path exactly
// `units` UTF-16 units long (Turkish letters count one unit each).
std::string ScanPathOfLength(const std::string& base, const std::string& name, std::size_t units) {
  std::u16string path = platform::FromUtf8(base) + u"/";
  const std::u16string tail = u"/" + platform::FromUtf8(name);
  while (path.size() + tail.size() < units) {
    const std::size_t room = units - path.size() - tail.size();
    std::u16string part(std::min<std::size_t>(room, 60), u'ğ');
    path += part;
    if (path.size() + tail.size() < units) path += u'/';
  }
  return platform::ToUtf8(path + tail);
}

TEST_P(ReaderFaults, PathsUpToTheBufferAreReadLongerOnesRefused) {
  const std::string longest = ScanPathOfLength(scans_.Join("fits"), kind().scanName, 259);
  ASSERT_EQ(platform::FromUtf8(longest).size(), 259u);
  PlaceScan(longest);
  const Outcome fits = Read(longest);
  EXPECT_EQ(fits.code, 1);
  EXPECT_EQ(fits.result, platform::FromUtf8(EarlierResultPath(longest)).substr(0, 200)) << "handed back cut to 200";

  const std::string tooLong = ScanPathOfLength(scans_.Join("long"), kind().scanName, 300);
  PlaceScan(tooLong);
  PlaceEarlierResult(tooLong);
  ExpectRefused(tooLong, kind().pathTooLongCode);
  ExpectNoTemporaryFiles();
}

// --- Two readers at once. ---

TEST_P(ReaderFaults, TwoReadersInTwoProcessesKeepApart) {
  const std::string first = PlaceScan(scans_.Join(std::string("one/") + kind().scanName), 1);
  const std::string second = PlaceScan(scans_.Join(std::string("two/") + kind().scanName), 2);
  const std::string host = READER_HOST_PROGRAM;
  auto a = StartHost(host, kind().name, first, BinPath(kind().iniName), scans_.Join("report-one"));
  auto b = StartHost(host, kind().name, second, BinPath(kind().iniName), scans_.Join("report-two"));
  ASSERT_EQ(a.Wait().code, 0);
  ASSERT_EQ(b.Wait().code, 0);

  const struct {
    std::string scan, report;
    uint64_t seed;
  } reads[] = {{first, scans_.Join("report-one"), 1}, {second, scans_.Join("report-two"), 2}};
  for (const auto& read : reads) {
    SCOPED_TRACE(read.scan);
    const Outcome outcome = HostOutcome(read.report);
    EXPECT_EQ(outcome.code, 1) << ReadBytes(read.report + ".err");
    EXPECT_EQ(platform::ToUtf8(outcome.result), EarlierResultPath(read.scan));
    EXPECT_NE(
        ResultText(EarlierResultPath(read.scan)).find(kind().keyLabel + TruthValue(kind(), read.seed, kind().keyLabel)),
        std::string::npos);
  }
  ExpectNoTemporaryFiles();
}

auto BothReaders() {
  return testing::Values(kIdentityCard
#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
                         ,
                         kLicence
#endif
  );
}

std::string ReaderTestName(const testing::TestParamInfo<ReaderKind>& info) {
  return std::string(info.param.name) == "id" ? "IdentityCard" : "Licence";
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFaults, BothReaders(), ReaderTestName);

// --- The fault table: each fault in a reader process of its own. ---
//
// The reader runs in reader_host, copied into a host folder whose
// "textmill.ini" chooses the engine and a 2-second engine time limit. Each
// row must end the host within its wait, with its own code, its own message
// on the host's standard error (where message boxes go without a display),
// no temporary file, and no engine process left running.

constexpr char kFaultySprintSettings[] = "[cfg]\ng=0\nEngineTimeLimit=2\n";
constexpr char kFaultyReadIrisSettings[] = "[cfg]\ng=1\nEngineTimeLimit=2\n";

enum class Engines { Faulty, Real };
// What stands in the way of the read.
enum class Obstacle {
  None,
  FifoAsScan,           // a FIFO where the scan should be
  FifoAsSettings,       // a FIFO as the host's "textmill.ini"
  FifoAsEngine,         // a FIFO in the place of the registered "sprint"
  FifoAsReadIrisIni,    // a FIFO as the Windows folder's "readiris.ini"
  NonUtf8Folder,        // the scan in a folder named in Windows-1254 bytes
  NonUtf8HostFolder,    // the host program (and its "textmill.ini") in such a folder
  NonUtf8EngineFolder,  // the registered engine in such a folder
  MissingMachineRoot,   // SCANDESK_ROOT names a folder that does not exist
};

struct FaultRow {
  const char* name;
  Engines engines;
  Obstacle obstacle;
  const char* settings;    // the host's "textmill.ini"
  const char* engineMode;  // SCANDESK_FAULT_ENGINE / SCANDESK_FAULT_READIRIS
  int32_t code;
  const char* message;        // a part of the host's standard error; "" for none
  std::chrono::seconds wait;  // the host must have ended by then
};

const FaultRow kFaultRows[] = {
    {"engine crashes", Engines::Faulty, Obstacle::None, kFaultySprintSettings, "crash", kReaderEngineFailed,
     "OCR: The OCR engine sprint failed (signal 11).", std::chrono::seconds(60)},
    {"engine ends with exit code 1", Engines::Faulty, Obstacle::None, kFaultySprintSettings, "fail",
     kReaderEngineFailed, "OCR: The OCR engine sprint failed (exit code 1).", std::chrono::seconds(60)},
    {"engine writes random bytes", Engines::Faulty, Obstacle::None, kFaultySprintSettings, "garbage",
     kReaderEngineBadOutput, "OCR: The OCR engine sprint left no readable document at ", std::chrono::seconds(60)},
    {"engine writes a fake PDF", Engines::Faulty, Obstacle::None, kFaultySprintSettings, "fake-pdf",
     kReaderEngineBadOutput, "OCR: The OCR engine sprint left no readable document at ", std::chrono::seconds(60)},
    {"engine writes nothing", Engines::Faulty, Obstacle::None, kFaultySprintSettings, "silent", kReaderEngineBadOutput,
     "OCR: The OCR engine sprint left no readable document at ", std::chrono::seconds(60)},
    {"engine hangs past its limit", Engines::Faulty, Obstacle::None, kFaultySprintSettings, "hang",
     kReaderEngineTimedOut, "OCR: The OCR engine sprint did not finish within 2 s and was stopped.",
     std::chrono::seconds(60)},
    {"DDE engine never answers a command", Engines::Faulty, Obstacle::None, kFaultyReadIrisSettings, "mute",
     kReaderEngineNoAnswer, "OCR: ReadIris did not answer within 2 s and was stopped.", std::chrono::seconds(60)},
    {"DDE engine never opens its server", Engines::Faulty, Obstacle::None, kFaultyReadIrisSettings, "deaf",
     kReaderEngineNoAnswer, "Korvella: Cannot connect with ReadIris.EXE!", std::chrono::seconds(60)},
    {"FIFO as the scan", Engines::Faulty, Obstacle::FifoAsScan, kFaultySprintSettings, "", -2, "",
     std::chrono::seconds(30)},
    {"FIFO as the engine program", Engines::Faulty, Obstacle::FifoAsEngine, kFaultySprintSettings, "",
     kReaderEngineNotSetUp, "error: please setup readiris or FineReader!", std::chrono::seconds(60)},
    {"FIFO as readiris.ini", Engines::Faulty, Obstacle::FifoAsReadIrisIni, kFaultyReadIrisSettings, "",
     kReaderEngineNotSetUp, "error: please setup readiris or FineReader!", std::chrono::seconds(60)},
    {"FIFO as textmill.ini: defaults, a normal read", Engines::Real, Obstacle::FifoAsSettings, nullptr, "", 1, "",
     std::chrono::seconds(180)},
    {"a folder name in Windows-1254 bytes", Engines::Real, Obstacle::NonUtf8Folder, "[cfg]\ng=0\n", "", 1, "",
     std::chrono::seconds(180)},
    {"host program in a Windows-1254 folder: its settings hold", Engines::Faulty, Obstacle::NonUtf8HostFolder,
     kFaultySprintSettings, "hang", kReaderEngineTimedOut,
     "OCR: The OCR engine sprint did not finish within 2 s and was stopped.", std::chrono::seconds(60)},
    {"engine in a Windows-1254 folder: it is started", Engines::Faulty, Obstacle::NonUtf8EngineFolder,
     kFaultySprintSettings, "crash", kReaderEngineFailed, "OCR: The OCR engine sprint failed (signal 11).",
     std::chrono::seconds(60)},
    {"missing machine root", Engines::Faulty, Obstacle::MissingMachineRoot, kFaultySprintSettings, "",
     kReaderNoMachineRoot, " does not exist (check SCANDESK_ROOT, or register the engines there).",
     std::chrono::seconds(60)},
};

void MakeFifo(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// The process ids a stand-in engine wrote (itself, then its child or 0);
// empty when it wrote none.
std::vector<pid_t> EnginePids(const std::string& pidFile) {
  std::vector<pid_t> pids;
  std::istringstream in(test_support::FileExists(pidFile) ? ReadBytes(pidFile) : "");
  for (pid_t pid; in >> pid;) {
    if (pid > 0) pids.push_back(pid);
  }
  return pids;
}

// Waits for the stand-in engine to write its process ids.
std::vector<pid_t> AwaitEnginePids(const std::string& pidFile) {
  for (int i = 0; i < 3000 && !test_support::FileExists(pidFile); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return EnginePids(pidFile);
}

// True once no process has the id (an orphan is reaped by init soon).
bool ProcessEnds(pid_t pid) {
  for (int i = 0; i < 500; ++i) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class FaultTable : public ReaderFaults {
 protected:
  // A host folder of its own with reader_host and `settings` as its
  // "textmill.ini" (a FIFO there when null).
  std::string MakeHost(const std::string& folder, const char* settings) {
    fs::create_directories(folder);
    const std::string program = folder + "/reader_host";
    fs::copy_file(READER_HOST_PROGRAM, program);
    if (settings) {
      WriteBytes(folder + "/textmill.ini", settings);
    } else {
      MakeFifo(folder + "/textmill.ini");
    }
    return program;
  }

  // Runs the host with the extra environment and waits at most `wait`; a
  // host still running then is killed and the case fails.
  platform::WaitResult RunHost(const std::string& program, const std::string& scan, const std::string& report,
                               const std::vector<std::string>& environment, std::chrono::seconds wait) {
    platform::SpawnOptions options;
    options.extraEnvironment = environment;
    options.endsWithStarter = true;
    auto host = platform::ChildProcess::Spawn(program, {kind().name, scan, BinPath(kind().iniName), report}, options);
    if (!host) throw std::runtime_error("cannot start " + program);
    const platform::WaitResult waited = host->Wait(wait);
    if (waited.outcome == platform::WaitOutcome::TimedOut) {
      ADD_FAILURE() << "the reader did not end within " << wait.count() << " s";
      host->KillGroup();
    }
    return waited;
  }
};

TEST_P(FaultTable, EachFaultGivesItsCodeAndMessageAndLeavesNothingBehind) {
  int index = 0;
  for (const FaultRow& row : kFaultRows) {
    SCOPED_TRACE(row.name);
    const std::string folder = scans_.Join("row" + std::to_string(++index));
    RegisterEngines(row.engines == Engines::Faulty ? FAULT_ENGINES_DIR : BinPath(""));
    const std::string pidFile = folder + "/engine.pids";
    std::vector<std::string> environment = {"SCANDESK_FAULT_ENGINE=" + std::string(row.engineMode),
                                            "SCANDESK_FAULT_READIRIS=" + std::string(row.engineMode),
                                            "SCANDESK_FAULT_PIDFILE=" + pidFile};
    std::string scan = folder + "/" + kind().scanName;
    switch (row.obstacle) {
      case Obstacle::None:
      case Obstacle::FifoAsSettings: break;
      case Obstacle::FifoAsScan: MakeFifo(scan); break;
      case Obstacle::FifoAsEngine: {
        const std::string engines = folder + "/engines";
        MakeFifo(engines + "/sprint");
        RegisterEngines(engines);
        break;
      }
      case Obstacle::FifoAsReadIrisIni:
        fs::remove(root_.WindowsFolder() + "/readiris.ini");
        MakeFifo(root_.WindowsFolder() + "/readiris.ini");
        break;
      case Obstacle::NonUtf8Folder: scan = folder + "/kart \xDE\xFCkr\xFC/" + kind().scanName; break;
      case Obstacle::NonUtf8HostFolder: break;
      case Obstacle::NonUtf8EngineFolder: {
        const std::string engines = folder + "/motor \xDE\xFC";
        fs::create_directories(engines);
        fs::copy_file(FAULT_ENGINES_DIR "/sprint", engines + "/sprint");
        RegisterEngines(engines);
        break;
      }
      case Obstacle::MissingMachineRoot: environment.push_back("SCANDESK_ROOT=" + folder + "/no-such-root"); break;
    }
    if (row.obstacle != Obstacle::FifoAsScan) PlaceScan(scan);
    const std::string report = folder + "/report";
    const bool nonUtf8Host = row.obstacle == Obstacle::NonUtf8HostFolder;
    const std::string hostFolder = folder + (nonUtf8Host ? "/host \xDE\xFC" : "/host");
    const std::string program = MakeHost(hostFolder, row.settings);

    const platform::WaitResult waited = RunHost(program, scan, report, environment, row.wait);
    EXPECT_EQ(waited.outcome, platform::WaitOutcome::Exited);
    const Outcome outcome = HostOutcome(report);
    const std::string err = test_support::FileExists(report + ".err") ? ReadBytes(report + ".err") : "";
    EXPECT_EQ(outcome.code, row.code) << err;
    EXPECT_NE(err.find(row.message), std::string::npos) << err;
    if (row.code == 1) {
      EXPECT_EQ(platform::ToUtf8(outcome.result), EarlierResultPath(scan)) << "the name's bytes, unchanged";
      EXPECT_NE(ResultText(EarlierResultPath(scan)).find(kind().keyLabel), std::string::npos);
    } else {
      EXPECT_EQ(outcome.result, kUntouched);
      EXPECT_FALSE(test_support::FileExists(EarlierResultPath(scan)));
    }
    if (row.obstacle == Obstacle::MissingMachineRoot) {
      EXPECT_FALSE(test_support::FileExists(folder + "/no-such-root")) << "the missing root was made";
    }
    for (const pid_t pid : EnginePids(pidFile)) EXPECT_TRUE(ProcessEnds(pid)) << "engine process " << pid << " runs on";
    ExpectNoTemporaryFiles();
    if (row.obstacle == Obstacle::FifoAsReadIrisIni) RegisterEngines(BinPath(""));  // a file there again
  }
}

// A read stopped by a signal while its engine works: the reader process
// ends by that signal with its temporary folder gone and the engine (with
// the child it started) killed.
TEST_P(FaultTable, StoppedReadLeavesNoFileAndNoEngine) {
  RegisterFaultyEngines();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string folder = scans_.Join(std::string("signal") + std::to_string(signal));
    const std::string scan = PlaceScan(folder + "/" + kind().scanName);
    const std::string pidFile = folder + "/engine.pids";
    const std::string program = MakeHost(folder + "/host", "[cfg]\ng=0\nEngineTimeLimit=600\n");
    platform::SpawnOptions options;
    options.extraEnvironment = {"SCANDESK_FAULT_ENGINE=hang", "SCANDESK_FAULT_PIDFILE=" + pidFile};
    options.endsWithStarter = true;
    auto host =
        platform::ChildProcess::Spawn(program, {kind().name, scan, BinPath(kind().iniName), folder + "/r"}, options);
    ASSERT_TRUE(host);
    const std::vector<pid_t> engine = AwaitEnginePids(pidFile);
    ASSERT_EQ(engine.size(), 2u) << "the engine never started";
    ::kill(host->pid(), signal);
    const platform::WaitResult waited = host->Wait(std::chrono::seconds(30));
    EXPECT_EQ(waited.outcome, platform::WaitOutcome::Signalled);
    EXPECT_EQ(waited.code, signal);
    for (const pid_t pid : engine) EXPECT_TRUE(ProcessEnds(pid)) << "engine process " << pid << " runs on";
    ExpectNoTemporaryFiles();
  }
}

// A read killed outright cannot clean up: its engine dies with it (the
// parent-death signal) and the next read removes the temporary folder that
// names the dead process.
TEST_P(FaultTable, KilledReadsFolderIsRemovedByTheNextRead) {
  RegisterFaultyEngines();
  const std::string scan = PlaceScan(scans_.Join(std::string("killed/") + kind().scanName));
  const std::string pidFile = scans_.Join("killed/engine.pids");
  const std::string program = MakeHost(scans_.Join("killed/host"), "[cfg]\ng=0\nEngineTimeLimit=600\n");
  platform::SpawnOptions options;
  options.extraEnvironment = {"SCANDESK_FAULT_ENGINE=hang", "SCANDESK_FAULT_PIDFILE=" + pidFile};
  auto host =
      platform::ChildProcess::Spawn(program, {kind().name, scan, BinPath(kind().iniName), scans_.Join("r")}, options);
  ASSERT_TRUE(host);
  const std::vector<pid_t> engine = AwaitEnginePids(pidFile);
  ASSERT_EQ(engine.size(), 2u) << "the engine never started";
  host->Kill();
  host->Wait();
  EXPECT_TRUE(ProcessEnds(engine[0])) << "the engine outlived the reader";
  ::kill(-engine[0], SIGKILL);  // its own child is beyond the parent-death signal
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(temp_.path())) left.push_back(entry.path().filename().string());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with("scandesk-" + std::to_string(host->pid()) + "-")) << left[0];

  test_support::ScopedEnvironment silent("SCANDESK_FAULT_ENGINE", "silent");
  EXPECT_EQ(Read(scan).code, kReaderEngineBadOutput);
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Readers, FaultTable, BothReaders(), ReaderTestName);

}  // namespace
