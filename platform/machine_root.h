#pragma once
// The machine root stands in for the machine-wide places of a Windows
// installation: the registry store, the Windows folder, installed engines.
// It is SCANDESK_ROOT when set, else /var/lib/scandesk. Only the engine
// registration makes the root; everything else that writes below it
// (registry keys, the DDE socket folder) refuses when it is missing, so that
// a mistyped SCANDESK_ROOT is reported instead of becoming a new empty root.
#include <string>

#include "platform/export.h"

namespace platform {

SCANDESK_EXPORT std::string MachineRoot();
// True when MachineRoot() is an existing folder.
SCANDESK_EXPORT bool MachineRootExists();
// The stand-in for the Windows folder: MachineRoot() + "/windows".
SCANDESK_EXPORT std::string WindowsFolder();

}  // namespace platform
