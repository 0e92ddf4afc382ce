#include "engines/sprint/sprint_arguments.h"

#include <strings.h>

namespace sprint {

std::optional<SprintJob> ParseSprintArguments(int argc, char** argv, std::string* error) {
  if (argc != 6 || ::strcasecmp(argv[2], "/Lang") != 0 || ::strcasecmp(argv[4], "/out") != 0) {
    *error = "usage: sprint INPUT /Lang LANGUAGE /out OUTPUT";
    return std::nullopt;
  }
  SprintJob job{argv[1], argv[3], argv[5]};
  if (job.input.empty() || job.output.empty()) {
    *error = "the input and output paths must not be empty";
    return std::nullopt;
  }
  return job;
}

}  // namespace sprint
