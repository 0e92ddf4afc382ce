// The card readers under fault: scans that are missing, unreadable, empty,
// truncated or claim a huge size; engines that crash, write nothing, write
// no PDF or die in the middle of a DDE conversation; a result folder that
// refuses writes; a full disk; awkward paths; two readers in two processes.
// Every case checks for the reader's code, no crash and no temporary file
// left behind (TMPDIR points at a folder of the test); a refusal must leave
// the caller's buffer and an earlier result file as they were, and a read
// that recognised nothing must write no value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/register/engine_registration.h"
#include "tests/faults/scoped_tmpfs.h"
#include "platform/process.h"
#include "platform/text.h"
#include "readers/citizencard/citizen_card.h"
#include "tests/support/test_support.h"
#include "tests/cardgen/card_generator.h"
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
  cardgen::CardSide side;        // the side the real reads use
  const char* scanName;          // as the launcher names that side's scan
  const char* iniName;           // the INI argument, in the build's bin folder
  const char* keyLabel;          // a result line whose value a real read must get right
  // The code for a scan it cannot decode (or whose images it cannot
  // write): a refusal, or 1 when the reader writes labels with empty values
  // then, as the licence reader does.
  int32_t undecodableScanCode;
  int32_t pathTooLongCode;       // the code for a path beyond the reader's buffers
};

std::ostream& operator<<(std::ostream& out, const ReaderKind& kind) { return out << kind.name; }

const ReaderKind kIdentityCard{"id",           fnCitizenCard,   cardgen::CardKind::IdentityCard,
                               cardgen::CardSide::Front, "20080808F.BMP", "ID4123.ini",
                               "T.C KİMLİK NO / ", -5, kCitizenCardPathTooLong};

#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
const ReaderKind kLicence{"licence",       fnDriveCard,     cardgen::CardKind::Licence,
                          cardgen::CardSide::Front, "20080808F.BMP", "DL4123.ini",
                          "BELGE NO-LICENCE NUMBER / ", 1, kDriveCardPathTooLong};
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

  // A result file of labels only: nothing recognised, nothing made up.
  static void ExpectOnlyEmptyValues(const Outcome& outcome) {
    const std::string text = ResultText(platform::ToUtf8(outcome.result));
    EXPECT_FALSE(text.empty()) << "no result file at the path handed back";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // The licence class is process-wide and stays from an earlier read
      // of this process when no class area is found; the launcher reads
      // one card per process.
      if (line.starts_with("SINIF-CLASS / ")) continue;
      EXPECT_EQ(line.substr(line.find(" / ") + 3), "\r") << line;
    }
  }

  // A scan the reader cannot use: refused, or read as a card without text.
  void ExpectNothingReadFrom(const std::string& scan) {
    if (kind().undecodableScanCode < 0) return ExpectRefused(scan, kind().undecodableScanCode);
    const Outcome outcome = Read(scan);
    EXPECT_EQ(outcome.code, kind().undecodableScanCode);
    EXPECT_EQ(platform::ToUtf8(outcome.result), EarlierResultPath(scan));
    ExpectOnlyEmptyValues(outcome);
    ExpectNoTemporaryFiles();
  }

  void ExpectNoTemporaryFiles() {
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(temp_.path())) left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << "left in TMPDIR: " << testing::PrintToString(left);
  }

  // Starts reader_host from `host` (a copy of it, or the build's own); its
  // code and result go to `report`, its standard error to report + ".err".
  static platform::ChildProcess StartHost(const std::string& host, const std::string& kindName,
                                          const std::string& scan, const std::string& ini,
                                          const std::string& report) {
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

TEST_P(ReaderFaults, FailingEngineGivesEmptyValuesAndLeavesNothingBehind) {
  RegisterFaultyEngines();
  for (const char* fault : {"crash", "silent", "garbage"}) {
    SCOPED_TRACE(fault);
    test_support::ScopedEnvironment mode("SCANDESK_FAULT_ENGINE", fault);
    const std::string scan = PlaceScan(scans_.Join(std::string(fault) + "/" + kind().scanName));
    const Outcome outcome = Read(scan);
    // Nothing was recognised: whatever the code, no value may be made up.
    if (outcome.code == 1) {
      ExpectOnlyEmptyValues(outcome);
    } else {
      EXPECT_LE(outcome.code, 0);
    }
    ExpectNoTemporaryFiles();
  }
}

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
    EXPECT_NE(outcome.code, INT32_MIN) << "no report";
    if (outcome.code == 1) {
      EXPECT_EQ(ResultText(platform::ToUtf8(outcome.result)).find_first_of("0123456789"), std::string::npos)
          << "values from a conversation that broke off";
    }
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
    EXPECT_NE(ResultText(EarlierResultPath(read.scan))
                  .find(kind().keyLabel + TruthValue(kind(), read.seed, kind().keyLabel)),
              std::string::npos);
  }
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFaults,
                         testing::Values(kIdentityCard
#ifdef SCANDESK_FAULTS_WITH_DRIVECARD
                                         ,
                                         kLicence
#endif
                                         ),
                         [](const testing::TestParamInfo<ReaderKind>& info) {
                           return std::string(info.param.name) == "id" ? "IdentityCard" : "Licence";
                         });

}  // namespace
