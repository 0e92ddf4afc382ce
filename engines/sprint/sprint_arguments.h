#pragma once
// The command line of the command-line engine, exactly as the bridge builds
// it: INPUT /Lang NAME /out OUTPUT (option words without regard to case).
#include <optional>
#include <string>

namespace sprint {

struct SprintJob {
  std::string input;
  std::string language;
  std::string output;
};

// nullopt, with a reason, for any other command line.
std::optional<SprintJob> ParseSprintArguments(int argc, char** argv, std::string* error);

}  // namespace sprint
