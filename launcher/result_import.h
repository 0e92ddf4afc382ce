#pragma once
// Reading a reader's labelled result file and turning it into the hand-off
// file: the values of the job's labels, one per line, in Windows-1254.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/command_line.h"

namespace launcher {

// The lines of a result file as Windows-1254 texts. Fewer than 2 bytes give
// no lines; a file starting FF FE is UTF-16LE, anything else Windows-1254.
// Lines end at CR LF, CR or LF.
std::vector<std::string> ResultFileLines(std::string_view fileBytes);

// Matches every line to the first label of the table found anywhere in it
// and keeps, per label, the value of the last line it took: the text after
// the line's first "/" (the whole line without one), blanks and control
// characters trimmed, "-" when nothing is left. A label that took no line
// keeps an empty value. Lines and values are Windows-1254.
std::vector<std::string> MatchLabelValues(const std::vector<std::string>& lines,
                                          std::span<const std::u16string_view> labels);

// One value per line, each ended by CR LF.
std::string HandOffFileBytes(const std::vector<std::string>& values);

struct ImportResult {
  bool ok = false;
  bool nothingRead = false;        // every value empty or "-": no hand-off file written
  std::string error;               // what failed and where, in Turkish, when !ok and !nothingRead
  std::vector<std::string> lines;  // the result file's lines (the memo)
};

// Loads the result file at resultPath and writes the hand-off file for the
// job at handOffPath. A result file that cannot be opened, or one from
// which no value was read, writes nothing.
ImportResult ImportResultAndWriteHandOff(ScanJob job, const std::string& resultPath, const std::string& handOffPath);

}  // namespace launcher
