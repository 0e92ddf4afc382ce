#pragma once
// The codes both readers give when the OCR engine fails them (fnCitizenCard
// and fnDriveCard alike), one per cause, after the bridge has shown that
// cause's message box. Like -2 to -8 they leave the caller's result buffer
// untouched, write no result file and leave no temporary file behind.
//
//   -9   kReaderNoMachineRoot      the machine root (SCANDESK_ROOT) does not
//                                  exist; nothing was created there
//  -10   kReaderEngineNotSetUp     no engine registered in the machine root,
//                                  or its program cannot be started (missing,
//                                  not executable, a FIFO in its place)
//  -11   kReaderEngineFailed       the engine died by a signal, ended with a
//                                  non-zero exit code, or (DDE) did not carry
//                                  out the recognition
//  -12   kReaderEngineTimedOut     the command-line engine ran past its time
//                                  limit (textmill.ini [cfg] EngineTimeLimit,
//                                  seconds, default 60) and was killed with
//                                  its process group
//  -13   kReaderEngineBadOutput    the engine ended but left no PDF, RTF or
//                                  text document at its output path
//  -14   kReaderEngineNoAnswer     the DDE engine did not answer: not within
//                                  2 s of being started, or not a command
//                                  within the time limit; one started by the
//                                  reader is stopped
//  -15   kReaderEnginePathRefused  a path holds characters that would change
//                                  a DDE engine command
#include <cstdint>

#include "ocrbridge/engine_fault.h"

inline constexpr int32_t kReaderNoMachineRoot = -9;
inline constexpr int32_t kReaderEngineNotSetUp = -10;
inline constexpr int32_t kReaderEngineFailed = -11;
inline constexpr int32_t kReaderEngineTimedOut = -12;
inline constexpr int32_t kReaderEngineBadOutput = -13;
inline constexpr int32_t kReaderEngineNoAnswer = -14;
inline constexpr int32_t kReaderEnginePathRefused = -15;

// The reader's code for a fault; 1 (go on reading) for none.
constexpr int32_t ReaderCodeForEngineFault(ocrbridge::EngineFault fault) {
  using ocrbridge::EngineFault;
  switch (fault) {
    case EngineFault::None: return 1;
    case EngineFault::NoMachineRoot: return kReaderNoMachineRoot;
    case EngineFault::NotSetUp: return kReaderEngineNotSetUp;
    case EngineFault::Crashed: return kReaderEngineFailed;
    case EngineFault::TimedOut: return kReaderEngineTimedOut;
    case EngineFault::BadOutput: return kReaderEngineBadOutput;
    case EngineFault::NoAnswer: return kReaderEngineNoAnswer;
    case EngineFault::RefusedPath: return kReaderEnginePathRefused;
  }
  return kReaderEngineFailed;
}

// A short description of an engine code; null for any other code.
constexpr const char* DescribeEngineCode(int32_t code) {
  switch (code) {
    case kReaderNoMachineRoot: return "the machine root (SCANDESK_ROOT) does not exist";
    case kReaderEngineNotSetUp: return "no OCR engine is set up";
    case kReaderEngineFailed: return "the OCR engine failed";
    case kReaderEngineTimedOut: return "the OCR engine ran past its time limit and was stopped";
    case kReaderEngineBadOutput: return "the OCR engine left no readable document";
    case kReaderEngineNoAnswer: return "the DDE OCR engine did not answer";
    case kReaderEnginePathRefused: return "a path cannot be passed to the DDE OCR engine";
    default: return nullptr;
  }
}
