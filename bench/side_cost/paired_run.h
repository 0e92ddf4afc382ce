#pragma once
// One paired run: a reader call on a scan, then bare tesseract on the same
// scan, each on one thread, with the processor time and the clock time of
// both.
#include <string>

#include "bench/accuracy/reader_call.h"

namespace side_cost {

struct PairedRun {
  bool ran = false;       // both sides of the pair ran to the end
  std::string failure;    // why not, when !ran
  int readerCode = 0;     // the reader entry's return code
  double readerCpu = 0;   // user+sys of the reader call and the engine processes it started
  double readerWall = 0;  // the reader call by the clock
  double bareCpu = 0;     // user+sys of the `tesseract IMAGE OUT -l tur` process
  double bareWall = 0;    // that process by the clock, start and data loading included
};

/// Runs the pair on imagePath; scratchFolder takes the worker's report and
/// tesseract's text, both removed again. The caller reaps no other child
/// meanwhile: tesseract's time is this process's children's time.
PairedRun RunPair(const accuracy::ReaderSetup& reader, const std::string& tesseract, const std::string& imagePath,
                  const std::string& scratchFolder);

}  // namespace side_cost
