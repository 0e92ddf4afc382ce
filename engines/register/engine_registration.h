#pragma once
// Registers the installed engine programs in the machine root exactly where
// the bridge looks for them: the App Paths value "Path" of "Sprint.exe" in
// the registry store, and "current-version-path" in section "Readiris" of
// "readiris.ini" in the Windows folder.
#include <string>

namespace engine_registration {

// engineFolder: absolute folder that holds the programs sprint and ReadIris.
// False, with a reason, when the folder is not absolute or the registry
// store or the Windows folder refuses the write.
bool RegisterEngines(const std::string& engineFolder, std::string* error);

// Removes both registrations, leaving the rest of the machine root alone;
// true when none is left (also when there was none). False, with a reason,
// when one cannot be removed.
bool UnregisterEngines(std::string* error);

}  // namespace engine_registration
