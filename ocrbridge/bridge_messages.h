#pragma once
// The bridge's message boxes, with their exact texts and captions, and the
// reports of engine faults the design has no box for: one line each on
// standard error ("OCR: ..."), never a box that would stop an unattended
// desk; the caller learns the fault from COcrEngine::fault().
#include <string_view>

namespace ocrbridge {

// No engine is installed where the bridge looks (both engines use it).
void ShowSetupEngineBox();
// The DDE client could not be registered.
void ShowClientInitBox();
// ReadIris was started but its server never answered.
void ShowCannotConnectBox();
// A path would change the meaning of a ReadIris command.
void ShowRefusedPathBox(std::u16string_view path);

// The machine root does not exist (a mistyped SCANDESK_ROOT).
void ReportNoMachineRoot(std::u16string_view root);
// The engine died or failed: "signal N", "exit code N", ...
void ReportEngineFailed(std::u16string_view engine, std::u16string_view how);
// The engine ran past its limit and was stopped.
void ReportEngineTimedOut(std::u16string_view engine, long seconds);
// The engine ended but its output is missing or not a document.
void ReportBadEngineOutput(std::u16string_view engine, std::u16string_view output);
// ReadIris did not answer a command within its limit and was stopped.
void ReportNoAnswer(long seconds);

}  // namespace ocrbridge
