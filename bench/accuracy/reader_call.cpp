#include "bench/accuracy/reader_call.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>
#include <map>
#include <sstream>

#include "platform/files.h"
#include "platform/process.h"

namespace accuracy {

namespace {

std::map<std::string, std::string> ParseReport(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// Locale-free, whole text only: the report is written in the C locale.
template <typename Number>
bool ParseNumber(const std::string& text, Number* value) {
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, *value);
  return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

std::string DescribeEnd(const platform::WaitResult& waited) {
  switch (waited.outcome) {
    case platform::WaitOutcome::Exited: return "the worker exited with code " + std::to_string(waited.code);
    case platform::WaitOutcome::Signalled: return "the worker died of signal " + std::to_string(waited.code);
    case platform::WaitOutcome::TimedOut: return "the call ran over its time limit and was killed";
    case platform::WaitOutcome::Failed: break;
  }
  return "the worker could not be waited for";
}

// A kind's reader library, its entry, INI argument and side settings files.
struct ReaderFiles {
  const char* library;
  const char* entry;
  const char* ini;
  std::vector<const char*> sideFiles;
};

const ReaderFiles& ReaderFilesOf(cardgen::CardKind kind) {
  static const ReaderFiles kIdentity{
      "libCitizenCardU.so", "fnCitizenCard", "ID4123.ini", {"ID4123WF.ini", "ID4123WB.ini", "ID4123MF.ini", "ID4123MB.ini"}};
  static const ReaderFiles kLicence{"libDriveCardU.so", "fnDriveCard", "DL4123.ini", {"DL4123F.ini", "DL4123B.ini"}};
  static const ReaderFiles kChipId{"libChipCardU.so", "fnChipCard", "CC4123.ini", {"CC4123F.ini", "CC4123B.ini"}};
  static const ReaderFiles kCardLicence{
      "libCardLicenceU.so", "fnCardLicence", "CL4123.ini", {"CL4123F.ini", "CL4123B.ini"}};
  switch (kind) {
    case cardgen::CardKind::IdentityCard: return kIdentity;
    case cardgen::CardKind::Licence: return kLicence;
    case cardgen::CardKind::ChipIdentityCard: return kChipId;
    case cardgen::CardKind::CardLicence: return kCardLicence;
  }
  return kIdentity;
}

}  // namespace

bool PrepareReader(cardgen::CardKind kind, const std::string& binFolder, const std::string& machineRoot,
                   ReaderSetup* setup) {
  const ReaderFiles& files = ReaderFilesOf(kind);
  const std::string library = files.library;
  bool ready = platform::IsReadableFile(binFolder + "/" + library);
  for (const char* file : files.sideFiles) ready = ready && platform::IsReadableFile(binFolder + "/" + file);
  if (!ready) {
    std::printf("%s or its settings files are missing in %s: its cards are not measured\n", library.c_str(),
                binFolder.c_str());
    return false;
  }
  *setup = ReaderSetup{binFolder + "/accuracy_worker", binFolder + "/" + library, files.entry,
                       binFolder + "/" + files.ini, machineRoot};
  return true;
}

ReaderOutcome RunReader(const ReaderSetup& setup, const std::string& imagePath, const std::string& reportPath,
                        int limitSeconds) {
  ReaderOutcome outcome;
  platform::SpawnOptions options;
  // Tesseract in the reader (layout analysis) and in the engines runs on one
  // thread, as installed; the launcher's machine has one core to spare.
  options.extraEnvironment = {"SCANDESK_ROOT=" + setup.machineRoot, "OMP_THREAD_LIMIT=1"};
  auto child = platform::ChildProcess::Spawn(
      setup.workerProgram, {setup.library, setup.entry, imagePath, setup.iniPath, reportPath}, options);
  if (!child) {
    outcome.failure = "cannot start " + setup.workerProgram;
    return outcome;
  }
  const platform::WaitResult waited = child->Wait(std::chrono::seconds(limitSeconds));
  if (waited.outcome == platform::WaitOutcome::TimedOut) {
    child->Kill();
    child->Wait();
  }
  const std::optional<std::string> report = platform::ReadWholeFile(reportPath);
  platform::DeleteFileIfExists(reportPath);
  if (waited.outcome != platform::WaitOutcome::Exited || waited.code != 0 || !report) {
    outcome.failure = DescribeEnd(waited);
    return outcome;
  }
  auto values = ParseReport(*report);
  if (!ParseNumber(values["code"], &outcome.code) || !ParseNumber(values["seconds"], &outcome.seconds) ||
      !ParseNumber(values["cpu_seconds"], &outcome.cpuSeconds) ||
      !ParseNumber(values["reader_peak_kb"], &outcome.readerPeakKb) ||
      !ParseNumber(values["engine_peak_kb"], &outcome.enginePeakKb) || !values.count("result")) {
    outcome.failure = "the worker's report is incomplete";
    return outcome;
  }
  outcome.resultPath = values["result"];
  outcome.called = true;
  return outcome;
}

}  // namespace accuracy
