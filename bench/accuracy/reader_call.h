#pragma once
// One reader call in its own worker process (accuracy_worker), so that each
// call starts as fresh as under the launcher and its memory is its own.
#include <string>

#include "tests/cardgen/card_generator.h"

namespace accuracy {

struct ReaderSetup {
  std::string workerProgram;  // absolute path of accuracy_worker
  std::string library;        // absolute path of the kind's reader library (libCitizenCardU.so, ...)
  std::string entry;          // its entry ("fnCitizenCard", ...)
  std::string iniPath;        // its INI argument ("ID4123.ini", ...) in the bin folder
  std::string machineRoot;    // SCANDESK_ROOT for the call
};

struct ReaderOutcome {
  bool called = false;     // the worker made the call and reported
  std::string failure;     // why not, when !called
  int code = 0;            // the entry's return code
  double seconds = 0;      // the call alone, by the clock
  double cpuSeconds = 0;   // processor time of the call, its engine processes included
  long readerPeakKb = 0;   // peak resident memory of the process holding the reader
  long enginePeakKb = 0;   // peak of the largest engine process the call started
  std::string resultPath;  // as the reader handed it back
};

/// The setup for the reader of kind when its library and its settings
/// files lie in binFolder; otherwise false, and a printed line says that
/// its cards are not measured. Calls read against machineRoot.
bool PrepareReader(cardgen::CardKind kind, const std::string& binFolder, const std::string& machineRoot,
                   ReaderSetup* setup);

/// Reads one image; reportPath is a free name for the worker's report,
/// removed again. A call that runs longer than the limit is killed.
ReaderOutcome RunReader(const ReaderSetup& setup, const std::string& imagePath, const std::string& reportPath,
                        int limitSeconds = 300);

}  // namespace accuracy
