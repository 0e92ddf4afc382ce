#pragma once
// The launcher's process exit codes, as the front office reads them. The
// README lists them for integrators; keep both in step.
namespace launcher {

inline constexpr int kExitDone = 0;            // the hand-off file holds this card's values
inline constexpr int kExitJobStopped = 1;      // an error stopped the job (shown to the clerk)
inline constexpr int kExitBadCommandLine = 2;  // no argument, bad document type or record key
inline constexpr int kExitCancelled = 3;       // the clerk cancelled at the empty-feeder question
inline constexpr int kExitNothingRead = 4;     // the reader read nothing (or no OCR engine is installed)
inline constexpr int kExitBusy = 5;            // another job kept the launcher busy past the wait

}  // namespace launcher
