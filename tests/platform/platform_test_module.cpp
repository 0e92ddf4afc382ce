// Loaded by full path in the module tests.
#include "platform/export.h"

extern "C" SCANDESK_EXPORT int PlatformTestModuleAnswer() { return 42; }
