#pragma once
// Why a recognition failed: COcrEngine::fault() after Recognize. Each cause
// shows its own message box (bridge_messages.h) and the readers turn it into
// a code of their own (readers/shared/engine_codes.h).

namespace ocrbridge {

enum class EngineFault {
  None,           // the engine ran to its end and left a readable document
  NoMachineRoot,  // the machine root (SCANDESK_ROOT) does not exist
  NotSetUp,       // no engine registered, or its program cannot be started
  Crashed,        // the engine ended by a signal or with a non-zero exit code
  TimedOut,       // the engine ran past its time limit and was killed
  BadOutput,      // the engine ended but left no readable PDF, RTF or text
  NoAnswer,       // the DDE engine did not answer within its limit
  RefusedPath,    // a path cannot be passed to the DDE engine
};

}  // namespace ocrbridge
