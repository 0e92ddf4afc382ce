#include "ocrbridge/engine_programs.h"

#include <cstdlib>

#include "platform/text.h"

namespace ocrbridge {

namespace {

bool EndsWithExe(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return tail == ".exe";
}

constexpr char kHugePages[] = "glibc.malloc.hugetlb=1";

}  // namespace

std::string EngineTunables(const char* inherited) {
  const std::string ours = inherited ? inherited : "";
  if (ours.empty()) return kHugePages;
  if (ours.find("glibc.malloc.hugetlb=") != std::string::npos) return ours;
  return ours + ":" + kHugePages;
}

std::string ProgramInFolder(const std::string& folder, const std::string& program) {
  if (folder.empty() || folder.front() != '/') return {};
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path != "/") path += '/';
  path += EndsWithExe(program) ? program.substr(0, program.size() - 4) : program;
  return path;
}

std::vector<std::string> SprintArguments(std::u16string_view input, std::u16string_view language,
                                         std::u16string_view output) {
  return {platform::ToUtf8(input), "/Lang", platform::ToUtf8(language), "/out", platform::ToUtf8(output)};
}

std::optional<platform::ChildProcess> StartEngineProgram(const std::string& program,
                                                         const std::vector<std::string>& args) {
  platform::SpawnOptions options;
  options.extraEnvironment = {"OMP_THREAD_LIMIT=1", "GLIBC_TUNABLES=" + EngineTunables(std::getenv("GLIBC_TUNABLES"))};
  options.endsWithStarter = true;
  return platform::ChildProcess::Spawn(program, args, options);
}

}  // namespace ocrbridge
