#pragma once
// COcrEngine: has an installed OCR engine turn one image file into one
// recognised document (normally a PDF). Created per recognition; every
// caller runs: construct, SetLanguage, Recognize (once), Close.
//
// The engine is chosen through the registry value "Engine" (engine_choice.h):
// "ReadIris" runs the DDE engine, anything else the command-line engine.
// Failures show the bridge's message boxes (or, where the design has none,
// a line on standard error) and come back as 0, with their cause in fault(). No engine runs longer than
// EngineTimeLimit() (per DDE command), and none outlives the process that started it.
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "ocrbridge/engine_fault.h"
#include "ocrbridge/host_settings.h"
#include "platform/dde_client.h"
#include "platform/process.h"

class COcrEngine {
 public:
  // Language "English", not connected; writes the engine choice from
  // "textmill.ini" (its result is ignored here).
  COcrEngine();
  // Ends a conversation the caller left open, as Close() does.
  ~COcrEngine();
  COcrEngine(const COcrEngine&) = delete;
  COcrEngine& operator=(const COcrEngine&) = delete;

  // Copies at most 259 units of the name; null leaves the language as it is.
  void SetLanguage(const char16_t* name);
  const char16_t* language() const { return language_; }

  // Reads the engine choice and runs RunReadIris for ReadIris, RunFineReader
  // otherwise. 1 when the run succeeded and left a readable document
  // (engine_output.h) at `output`; else 0, with the cause in fault(). A
  // missing machine root is reported before any engine is looked for.
  int Recognize(const char16_t* input, const char16_t* output);
  // The cause of the last Recognize's failure; None after a success.
  ocrbridge::EngineFault fault() const { return fault_; }

  // Asks ReadIris to end ("[ENDAPPLICATION]") and ends the conversation.
  void Close();

  // Sends one ReadIris command. 1 when it was taken or answered "not
  // processed", 0 without a conversation or on any other failure.
  int Execute(const char* command);

  // The ReadIris DDE run: connects (starting ReadIris from "readiris.ini" in
  // the Windows folder when no server answers), sends the settings and job
  // commands, then "[scan_multipage]" and "[ocr]". 1 when those two were
  // taken, 0 on failure. Paths that could break a command are refused with a
  // message and 0, before anything is deleted or started. A ReadIris started
  // here that does not answer in time (to connect, or to a command) is
  // stopped.
  int RunReadIris(const char16_t* input, const char16_t* output);

  // The command-line run: starts the program "sprint" in the folder
  // registered under App Paths "Sprint.exe" and waits for it at most
  // EngineTimeLimit(). 1 when it ended with exit code 0; 0 when it could not
  // be started, failed, or ran too long (then it is killed with its
  // children).
  int RunFineReader(const char16_t* input, const char16_t* output);

 private:
  int Fail(ocrbridge::EngineFault fault);
  void StopStartedReadIris();
  bool ConnectToReadIris();
  bool StartReadIrisAndReconnect();
  void WaitForStartedServer();

  std::unique_ptr<platform::DdeClient> instance_;
  std::unique_ptr<platform::DdeConversation> conversation_;
  std::optional<platform::ChildProcess> startedReadIris_;
  char16_t language_[ocrbridge::kPathUnits] = {};
  ocrbridge::EngineFault fault_ = ocrbridge::EngineFault::None;
};
