// sprint: the command-line OCR engine. Reads one image file (every page of a
// multi-page TIFF) and writes PDF, text or RTF by the output's extension. Exit codes: 0 done, 1 the image could
// not be read or the output not written, 2 a bad command line. --help
// prints the usage and starts nothing.
#include <cstdio>
#include <string>

#include "engines/sprint/sprint_arguments.h"
#include "engines/tess_engine/languages.h"
#include "engines/tess_engine/output_format.h"
#include "engines/tess_engine/heap_reuse.h"
#include "engines/tess_engine/page_reader.h"
#include "engines/tess_engine/single_thread_openmp.h"

namespace {

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "sprint: %s\n", message.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf(
        "usage: sprint INPUT /Lang LANGUAGE /out OUTPUT\n"
        "Reads the image INPUT (every page of a TIFF) and writes OUTPUT as PDF, text or RTF by its extension.\n");
    return 0;
  }
  tess_engine::EnsureSingleThreadOpenMp(argv);
  tess_engine::KeepLargeBlocksInHeap();

  std::string error;
  const std::optional<sprint::SprintJob> job = sprint::ParseSprintArguments(argc, argv, &error);
  if (!job) return Fail(2, error);
  const std::optional<std::string> language = tess_engine::LanguageCodeForName(job->language);
  if (!language) return Fail(2, "unknown language \"" + job->language + "\" (Turkish or English)");
  const std::optional<tess_engine::OutputFormat> format = tess_engine::OutputFormatForPath(job->output);
  if (!format) return Fail(2, "cannot write " + job->output + ": the extension must be .pdf, .txt or .rtf");

  tess_engine::PageReader reader;
  if (!reader.UseLanguage(*language)) return Fail(1, "no OCR data for language " + *language);
  // This engine always straightens and orients the page; it reads card
  // sides, one column of lines each.
  tess_engine::ReadOptions options;
  options.oneColumn = true;
  if (!reader.ReadIntoDocument(job->input, options, job->output, *format, &error)) return Fail(1, error);
  return 0;
}
