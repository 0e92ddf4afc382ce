#pragma once
// A private machine root for the benchmark's reader calls, with the OCR
// engines of the bin folder registered in it by the project's own tool.
#include <string>

namespace accuracy {

/// Creates rootFolder and runs binFolder/scandesk-register-engines binFolder
/// with SCANDESK_ROOT=rootFolder. False, with the reason in *error, when a
/// program is missing or the registration fails.
bool RegisterEnginesInRoot(const std::string& binFolder, const std::string& rootFolder, std::string* error);

}  // namespace accuracy
