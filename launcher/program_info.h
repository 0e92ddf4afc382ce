#pragma once
// What `scandesk --help` and `scandesk --version` print: the answers for an
// integrator at a terminal, given before any job or window starts.
#include <optional>
#include <string>

namespace launcher {

// The text to print when the command line is exactly "--help" (or "-h")
// or "--version"; nullopt for any other command line, which is a job's.
std::optional<std::string> ProgramInfoFor(int argc, const char* const* argv);

}  // namespace launcher
