#pragma once
// The machine root stands in for the machine-wide places of a Windows
// installation: the registry store, the Windows folder, installed engines.
// It is SCANDESK_ROOT when set, else /var/lib/scandesk.
#include <string>

#include "platform/export.h"

namespace platform {

SCANDESK_EXPORT std::string MachineRoot();
// The stand-in for the Windows folder: MachineRoot() + "/windows".
SCANDESK_EXPORT std::string WindowsFolder();

}  // namespace platform
