#pragma once
// The benchmark's tallies and the printed figures: per family, kind and
// level, per field, reader beside the raw-OCR anchor; seconds and memory per
// side; a table per family and side of both levels. Families kept out of
// development show their totals only: their fields and misreadings are not
// even kept.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/accuracy/reader_call.h"
#include "bench/accuracy/result_lines.h"
#include "bench/accuracy/scan_plan.h"

namespace accuracy {

/// Everything measured on one scan.
struct ScanScore {
  PlannedScan scan;
  std::vector<cardgen::TruthField> truth;
  ReaderOutcome reader;
  std::vector<FieldReading> readings;  // one per truth field; all unfound when no result file
  bool anchorRan = false;
  std::vector<bool> anchorFound;  // one per truth field when anchorRan
};

struct Misreading {
  std::string stem;
  uint64_t seed = 0;
  int turn = 0;
  std::string expected;
  std::string got;  // "(no line)" when the result had no such label
};

struct FieldTally {
  cardgen::CardSide side = cardgen::CardSide::Front;
  std::string label;
  int total = 0;
  int right = 0;
  int anchorTotal = 0;
  int anchorFound = 0;
  std::vector<Misreading> misreadings;
};

struct Count {
  long right = 0;
  long total = 0;
};

/// One family's kind at one level.
struct GroupTally {
  std::vector<FieldTally> fields;  // in the order first met: fronts, then backs; none when kept out
  std::map<cardgen::CardSide, std::vector<double>> seconds;     // by the clock
  std::map<cardgen::CardSide, std::vector<double>> cpuSeconds;  // processor time
  std::vector<long> readerPeakKb;
  std::vector<long> enginePeakKb;
  std::map<int, int> codes;                 // entry return code, number of calls
  std::vector<std::string> workerFailures;  // calls that did not complete
  std::map<int, Count> byTurn;              // turn in degrees
  Count reader;
  Count anchor;
  std::map<cardgen::CardSide, Count> readerBySide;
  std::map<cardgen::CardSide, Count> anchorBySide;
  int rightButOuterBlanks = 0;  // wrong only by blanks at either end
  int sides = 0;
};

class Figures {
 public:
  void Add(const ScanScore& score);
  /// The whole report; its last line is "overall N/M fields = P%" over the
  /// development families, the kept-out families' total on the line before.
  void Print(std::FILE* out, bool anchor, int failingFields, int examples) const;
  /// All fields of the development (or kept-out) families read exactly
  /// right so far, over all their fields.
  Count Overall(bool keptOut = false) const;

 private:
  using GroupKey = std::tuple<cardgen::LayoutFamily, cardgen::CardKind, cardgen::ScanLevel>;
  void PrintFamilyTable(std::FILE* out, bool anchor) const;
  std::map<GroupKey, GroupTally> groups_;
};

/// "n/m  p%" with p to one decimal; "-" when m is 0.
std::string Ratio(long right, long total);

/// The median and the largest value; both 0 for no values.
std::pair<double, double> MedianAndMax(std::vector<double> values);

}  // namespace accuracy
