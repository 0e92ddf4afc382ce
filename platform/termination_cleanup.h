#pragma once
// What a run leaves while it works, gone when the process is stopped: on
// SIGTERM, SIGINT or SIGHUP the private temporary folders still open are
// removed and the process groups of engines still running are killed, then
// the signal takes its usual course (the process ends by it).
//
// The handlers are installed at the first Remember* call, only for signals
// whose action is still the default: a host with handlers of its own keeps
// them and calls CleanUpForTermination() from them.
#include <sys/types.h>

#include <string>

#include "platform/export.h"

namespace platform {

// A slot to forget later; -1 when every slot is taken (the folder is then
// only removed by its owner, or by a later run's sweep).
SCANDESK_EXPORT int RememberTempFolder(const std::string& path);
SCANDESK_EXPORT void ForgetTempFolder(int slot);
SCANDESK_EXPORT int RememberChildGroup(pid_t group);
SCANDESK_EXPORT void ForgetChildGroup(int slot);

// Removes the remembered folders (with the files directly in them) and kills
// the remembered groups. Async-signal-safe.
SCANDESK_EXPORT void CleanUpForTermination();

}  // namespace platform
