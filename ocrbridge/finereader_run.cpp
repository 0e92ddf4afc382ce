// The command-line engine run of COcrEngine: RunFineReader.
#include "ocrbridge/bridge_messages.h"
#include "ocrbridge/engine_programs.h"
#include "ocrbridge/ocr_engine.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace {

constexpr char16_t kAppPathsKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Sprint.exe";
constexpr std::size_t kMaxPathBytes = 260;

// The registered folder; nullopt when the key or a fitting REG_SZ "Path" is missing.
std::optional<std::string> RegisteredSprintFolder() {
  const std::optional<platform::RegistryKey> key = platform::RegistryKey::Open(kAppPathsKey, /*forWrite=*/false);
  if (!key) return std::nullopt;
  const std::optional<platform::RegistryValue> value = key->Query(u"Path");
  if (!value || value->type != platform::RegistryType::String || value->data.size() > kMaxPathBytes) {
    return std::nullopt;
  }
  return platform::ToUtf8(platform::StringValueText(value->data));
}

std::u16string HowItEnded(const platform::WaitResult& ended) {
  const std::string number = std::to_string(ended.code);
  const std::u16string digits(number.begin(), number.end());
  if (ended.outcome == platform::WaitOutcome::Signalled) return u"signal " + digits;
  if (ended.outcome == platform::WaitOutcome::Exited) return u"exit code " + digits;
  return u"lost";
}

}  // namespace

int COcrEngine::RunFineReader(const char16_t* input, const char16_t* output) {
  if (!input || !output) return 0;
  const std::optional<std::string> folder = RegisteredSprintFolder();
  // Started by full path with its own argument vector: no change of the
  // process's current folder, no search, no shell.
  const std::string program = folder ? ocrbridge::ProgramInFolder(*folder, "sprint") : std::string();
  std::optional<platform::ChildProcess> sprint =
      program.empty()
          ? std::nullopt
          : ocrbridge::StartEngineProgram(
                program, ocrbridge::SprintArguments(platform::WideView(input), language_, platform::WideView(output)));
  if (!sprint) {
    ocrbridge::ShowSetupEngineBox();
    return Fail(ocrbridge::EngineFault::NotSetUp);
  }
  const std::chrono::seconds limit = ocrbridge::EngineTimeLimit();
  const platform::WaitResult ended = sprint->Wait(limit);
  if (ended.outcome == platform::WaitOutcome::TimedOut) {
    sprint->KillGroup();
    ocrbridge::ReportEngineTimedOut(u"sprint", static_cast<long>(limit.count()));
    return Fail(ocrbridge::EngineFault::TimedOut);
  }
  if (ended.outcome != platform::WaitOutcome::Exited || ended.code != 0) {
    ocrbridge::ReportEngineFailed(u"sprint", HowItEnded(ended));
    return Fail(ocrbridge::EngineFault::Crashed);
  }
  return 1;
}
