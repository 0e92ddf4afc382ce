// The ReadIris DDE conversation of COcrEngine: RunReadIris, Execute, Close.
#include <thread>

#include "ocrbridge/bridge_messages.h"
#include "ocrbridge/engine_programs.h"
#include "ocrbridge/ocr_engine.h"
#include "ocrbridge/readiris_commands.h"
#include "ocrbridge/split_path.h"
#include "platform/files.h"
#include "platform/machine_root.h"
#include "platform/path_split.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace {

constexpr char kService[] = "IRIS";
constexpr char kTopic[] = "IOCR";
// How long a freshly started ReadIris gets to open its server.
constexpr std::chrono::milliseconds kStartWait{2000};
constexpr std::chrono::milliseconds kStartPoll{20};

std::string ReadIrisIniPath() {
  std::string folder = platform::WindowsFolder();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + "readiris.ini";
}

}  // namespace

int COcrEngine::Execute(const char* command) {
  if (!instance_ || !conversation_ || !command) return 0;
  // DDE sends the command with its terminating NUL.
  const std::string_view bytes(command, std::char_traits<char>::length(command) + 1);
  const std::chrono::seconds limit = ocrbridge::EngineTimeLimit();
  const auto sent = std::chrono::steady_clock::now();
  const platform::DdeAnswer answer = conversation_->Execute(bytes, limit);
  if (answer != platform::DdeAnswer::Failed) return 1;
  // A Failed that took the whole limit is a server that never answered: the
  // conversation is over (a late answer would be taken for the next one's)
  // and a ReadIris we started is stopped.
  if (std::chrono::steady_clock::now() - sent >= limit && fault_ == ocrbridge::EngineFault::None) {
    ocrbridge::ReportNoAnswer(static_cast<long>(limit.count()));
    fault_ = ocrbridge::EngineFault::NoAnswer;
    StopStartedReadIris();
  }
  return 0;
}

void COcrEngine::StopStartedReadIris() {
  if (startedReadIris_) startedReadIris_->KillGroup();
  startedReadIris_.reset();
}

bool COcrEngine::ConnectToReadIris() {
  if (instance_) conversation_ = instance_->Connect(kService, kTopic);
  return conversation_ != nullptr;
}

// Gives a just-started ReadIris up to kStartWait to open its server; stops
// early when the server answers or the program ends.
void COcrEngine::WaitForStartedServer() {
  const auto deadline = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ConnectToReadIris()) return;
    if (startedReadIris_->Wait(std::chrono::milliseconds(0)).outcome != platform::WaitOutcome::TimedOut) return;
    std::this_thread::sleep_for(kStartPoll);
  }
}

bool COcrEngine::StartReadIrisAndReconnect() {
  const std::string iniPath = ReadIrisIniPath();
  if (!platform::IsReadableFile(iniPath)) {
    instance_.reset();
    ocrbridge::ShowSetupEngineBox();
    return false;
  }
  const std::u16string folder =
      platform::GetProfileString(iniPath, u"Readiris", u"current-version-path", u"", ocrbridge::kPathUnits);
  const std::string program = ocrbridge::ProgramInFolder(platform::ToUtf8(folder), "ReadIris.exe");
  if (!program.empty()) {
    std::optional<platform::ChildProcess> started = ocrbridge::StartEngineProgram(program, {"-nologo"});
    if (started) {
      startedReadIris_.reset();
      startedReadIris_.emplace(std::move(*started));
      WaitForStartedServer();
      if (!conversation_) StopStartedReadIris();  // started but never answered
    }
  }
  if (conversation_ || ConnectToReadIris()) Execute(ocrbridge::kHideCommand);
  return true;
}

int COcrEngine::RunReadIris(const char16_t* input, const char16_t* output) {
  if (!input || !output) return 0;
  const std::optional<std::string> inputPath = ocrbridge::PathForCommand(platform::WideView(input));
  const std::optional<std::string> outputPath = ocrbridge::PathForCommand(platform::WideView(output));
  if (!inputPath || !outputPath) {
    ocrbridge::ShowRefusedPathBox(platform::WideView(inputPath ? output : input));
    return Fail(ocrbridge::EngineFault::RefusedPath);
  }

  platform::DeleteFileIfExists(*outputPath);
  char16_t extension[ocrbridge::kPathPartUnits];
  ocrbridge::SplitPath(output, nullptr, nullptr, nullptr, extension);

  if (!instance_) {
    instance_ = platform::DdeClient::Register();
    if (!instance_) ocrbridge::ShowClientInitBox();
    if (!ConnectToReadIris() && !StartReadIrisAndReconnect()) return Fail(ocrbridge::EngineFault::NotSetUp);
    if (!conversation_) {
      ocrbridge::ShowCannotConnectBox();
      return Fail(instance_ ? ocrbridge::EngineFault::NoAnswer : ocrbridge::EngineFault::NotSetUp);
    }
  }

  for (const std::string& command :
       ocrbridge::JobCommands(language_, platform::WideView(extension), *outputPath, *inputPath)) {
    Execute(command.c_str());
  }
  if (!Execute(ocrbridge::kScanCommand) || !Execute(ocrbridge::kOcrCommand)) {
    if (fault_ == ocrbridge::EngineFault::None) {
      ocrbridge::ReportEngineFailed(u"ReadIris", u"it did not carry out the recognition");
      fault_ = ocrbridge::EngineFault::Crashed;
    }
    return 0;
  }

  if (!platform::IsReadableFile(*outputPath)) Close();
  return 1;
}

void COcrEngine::Close() {
  const bool ended = Execute(ocrbridge::kEndCommand) == 1;
  if (conversation_) {
    conversation_.reset();
    instance_.reset();
  }
  if (startedReadIris_) {
    // Reap the program we started once it has ended; one that does not end
    // is stopped, so none is left behind.
    if (ended) startedReadIris_->Wait(kStartWait);
    StopStartedReadIris();
  }
}
