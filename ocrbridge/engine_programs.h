#pragma once
// Where the installed engine programs are and how they are started: by full
// path in their registered folder with an argument vector, never through a
// shell or a search that could find a program in the current folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"

namespace ocrbridge {

// folder + "/" + program, with a trailing ".exe" (any case) dropped, as the
// programs are named on this system. Empty when the folder is not an
// absolute path: a relative one would resolve against the current folder.
std::string ProgramInFolder(const std::string& folder, const std::string& program);

// The argument vector of the command-line engine (after the program name):
// the input path, "/Lang", the language name, "/out", the output path. Each
// is one argument whatever it holds; no quoting is needed or added.
std::vector<std::string> SprintArguments(std::u16string_view input, std::u16string_view language,
                                         std::u16string_view output);

// The C library settings ("GLIBC_TUNABLES") an engine is started with: the
// inherited ones, plus huge pages for the heap unless they say otherwise. An
// engine run is short and spends much of its time faulting in the memory
// Tesseract loads its data into; in 2 MiB pages (where the system gives them
// on request, its usual setting) that takes a quarter less processor time.
// Other programs ignore the variable.
std::string EngineTunables(const char* inherited);

// Starts an engine program with OpenMP held to one thread, which is what
// Tesseract runs fastest with here, and with EngineTunables, in a process
// group of its own that is killed when the starting thread ends
// (SpawnOptions::endsWithStarter).
std::optional<platform::ChildProcess> StartEngineProgram(const std::string& program,
                                                         const std::vector<std::string>& args);

}  // namespace ocrbridge
