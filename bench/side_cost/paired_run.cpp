#include "bench/side_cost/paired_run.h"

#include <sys/resource.h>

#include <chrono>

#include "bench/accuracy/raw_ocr_anchor.h"

namespace side_cost {

namespace {

double ChildrenProcessorSeconds() {
  struct rusage usage {};
  if (::getrusage(RUSAGE_CHILDREN, &usage) != 0) return 0;
  const auto seconds = [](const struct timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

PairedRun RunPair(const accuracy::ReaderSetup& reader, const std::string& tesseract, const std::string& imagePath,
                  const std::string& scratchFolder) {
  PairedRun run;
  const accuracy::ReaderOutcome read = accuracy::RunReader(reader, imagePath, scratchFolder + "/worker.report");
  if (!read.called) {
    run.failure = "the reader call failed: " + read.failure;
    return run;
  }
  run.readerCode = read.code;
  run.readerCpu = read.cpuSeconds;
  run.readerWall = read.seconds;

  const double cpuBefore = ChildrenProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  const bool bareRan = accuracy::RawOcrText(tesseract, imagePath, scratchFolder + "/bare").has_value();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  if (!bareRan) {
    run.failure = tesseract + " failed on the scan";
    return run;
  }
  run.bareCpu = ChildrenProcessorSeconds() - cpuBefore;
  run.bareWall = wall.count();
  run.ran = true;
  return run;
}

}  // namespace side_cost
