#include "bench/accuracy/figures.h"

#include <algorithm>

namespace accuracy {

namespace {

using cardgen::CardSide;

// Printed columns count characters, not UTF-8 bytes (the labels are Turkish).
std::string PadRight(const std::string& text, size_t width) {
  size_t characters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

FieldTally& FieldFor(GroupTally& group, CardSide side, const std::string& label) {
  for (FieldTally& field : group.fields)
    if (field.side == side && field.label == label) return field;
  FieldTally field;
  field.side = side;
  field.label = label;
  group.fields.push_back(field);
  return group.fields.back();
}

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

std::vector<double> AsDoubles(const std::vector<long>& values) { return {values.begin(), values.end()}; }

}  // namespace

std::string Ratio(long right, long total) {
  if (total == 0) return "-";
  char text[64];
  std::snprintf(text, sizeof text, "%ld/%ld %5.1f%%", right, total, 100.0 * static_cast<double>(right) / total);
  return text;
}

std::pair<double, double> MedianAndMax(std::vector<double> values) {
  if (values.empty()) return {0, 0};
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.back()};
}

void Figures::Add(const ScanScore& score) {
  const cardgen::CardRequest& request = score.scan.request;
  GroupTally& group = groups_[{request.kind, request.level}];
  ++group.sides;
  if (score.reader.called) {
    group.seconds[request.side].push_back(score.reader.seconds);
    group.cpuSeconds[request.side].push_back(score.reader.cpuSeconds);
    group.readerPeakKb.push_back(score.reader.readerPeakKb);
    group.enginePeakKb.push_back(score.reader.enginePeakKb);
    ++group.codes[score.reader.code];
  } else {
    group.workerFailures.push_back(score.scan.stem + ": " + score.reader.failure);
  }
  Count& turn = group.byTurn[request.turnDegrees];
  for (size_t i = 0; i < score.truth.size(); ++i) {
    const cardgen::TruthField& truth = score.truth[i];
    FieldTally& field = FieldFor(group, request.side, truth.label);
    const FieldReading& reading = score.readings[i];
    ++field.total;
    ++group.reader.total;
    ++turn.total;
    if (reading.exact) {
      ++field.right;
      ++group.reader.right;
      ++turn.right;
    } else {
      group.rightButOuterBlanks += reading.rightButOuterBlanks;
      field.misreadings.push_back(
          {score.scan.stem, request.seed, request.turnDegrees, truth.value, reading.found ? reading.value : "(no line)"});
    }
    if (score.anchorRan) {
      ++field.anchorTotal;
      ++group.anchor.total;
      if (score.anchorFound[i]) {
        ++field.anchorFound;
        ++group.anchor.right;
      }
    }
  }
}

Count Figures::Overall() const {
  Count all;
  for (const auto& [key, group] : groups_) {
    all.right += group.reader.right;
    all.total += group.reader.total;
  }
  return all;
}

namespace {

void PrintFieldTable(std::FILE* out, const GroupTally& group, bool anchor) {
  constexpr size_t kLabelWidth = 50;
  std::fprintf(out, "%s%-20s%s\n", PadRight("field", kLabelWidth).c_str(), "reader exact",
               anchor ? "raw OCR found" : "");
  for (const FieldTally& field : group.fields) {
    const std::string name = std::string(SideName(field.side)) + " " + ShortLabel(field.label);
    std::fprintf(out, "%s%-20s%s\n", PadRight(name, kLabelWidth).c_str(), Ratio(field.right, field.total).c_str(),
                 anchor ? Ratio(field.anchorFound, field.anchorTotal).c_str() : "");
  }
  std::fprintf(out, "%s%-20s%s\n", PadRight("all fields", kLabelWidth).c_str(),
               Ratio(group.reader.right, group.reader.total).c_str(),
               anchor ? Ratio(group.anchor.right, group.anchor.total).c_str() : "");
  std::fprintf(out, "wrong only by blanks at either end of the value: %d fields\n", group.rightButOuterBlanks);
}

void PrintCosts(std::FILE* out, const GroupTally& group) {
  for (CardSide side : {CardSide::Front, CardSide::Back}) {
    const auto found = group.seconds.find(side);
    if (found == group.seconds.end()) continue;
    const auto [median, slowest] = MedianAndMax(found->second);
    const auto [cpuMedian, cpuLargest] = MedianAndMax(group.cpuSeconds.at(side));
    std::fprintf(out, "seconds per %-5s side: median %.2f, slowest %.2f (%zu calls); processor seconds median %.2f, "
                      "largest %.2f\n",
                 SideName(side), median, slowest, found->second.size(), cpuMedian, cpuLargest);
  }
  const auto [readerMedian, readerMax] = MedianAndMax(AsDoubles(group.readerPeakKb));
  const auto [engineMedian, engineMax] = MedianAndMax(AsDoubles(group.enginePeakKb));
  std::fprintf(out, "peak memory per call: reader process median %.0f MB, largest %.0f MB; "
                    "OCR engine process median %.0f MB, largest %.0f MB\n",
               Megabytes(readerMedian), Megabytes(readerMax), Megabytes(engineMedian), Megabytes(engineMax));
}

void PrintOutcomes(std::FILE* out, const GroupTally& group) {
  std::fprintf(out, "by turn on the glass:");
  for (const auto& [turn, count] : group.byTurn)
    std::fprintf(out, "  %d: %s", turn, Ratio(count.right, count.total).c_str());
  std::fprintf(out, "\nreader return codes:");
  for (const auto& [code, calls] : group.codes) std::fprintf(out, "  %d x%d", code, calls);
  std::fprintf(out, "\n");
  for (const std::string& failure : group.workerFailures) std::fprintf(out, "call not completed: %s\n", failure.c_str());
}

// The fields with most misreadings first, each with its first examples.
void PrintFailingFields(std::FILE* out, const GroupTally& group, int failingFields, int examples) {
  std::vector<const FieldTally*> failing;
  for (const FieldTally& field : group.fields)
    if (!field.misreadings.empty()) failing.push_back(&field);
  std::stable_sort(failing.begin(), failing.end(), [](const FieldTally* a, const FieldTally* b) {
    return a->misreadings.size() > b->misreadings.size();
  });
  if (failing.size() > static_cast<size_t>(failingFields)) failing.resize(failingFields);
  if (!failing.empty()) std::fprintf(out, "fields failing most (expected -> got):\n");
  for (const FieldTally* field : failing) {
    std::fprintf(out, "  %s %s: %zu wrong\n", SideName(field->side), ShortLabel(field->label).c_str(),
                 field->misreadings.size());
    for (size_t i = 0; i < field->misreadings.size() && i < static_cast<size_t>(examples); ++i) {
      const Misreading& m = field->misreadings[i];
      std::fprintf(out, "    '%s' -> '%s'  [%s: seed %llu, turn %d]\n", m.expected.c_str(), m.got.c_str(),
                   m.stem.c_str(), static_cast<unsigned long long>(m.seed), m.turn);
    }
  }
}

}  // namespace

void Figures::Print(std::FILE* out, bool anchor, int failingFields, int examples) const {
  for (const auto& [key, group] : groups_) {
    std::fprintf(out, "\n== %s cards, %s scans: %d sides ==\n", KindName(key.first), LevelName(key.second),
                 group.sides);
    PrintFieldTable(out, group, anchor);
    PrintCosts(out, group);
    PrintOutcomes(out, group);
    PrintFailingFields(out, group, failingFields, examples);
  }

  std::fprintf(out, "\n== summary ==\n");
  Count anchorAll;
  for (const auto& [key, group] : groups_) {
    std::vector<double> sides;
    for (const auto& [side, seconds] : group.seconds) sides.insert(sides.end(), seconds.begin(), seconds.end());
    const auto [median, slowest] = MedianAndMax(sides);
    std::fprintf(out, "%-8s %-5s  reader %-18s", KindName(key.first), LevelName(key.second),
                 Ratio(group.reader.right, group.reader.total).c_str());
    if (anchor) std::fprintf(out, "  raw OCR %-18s", Ratio(group.anchor.right, group.anchor.total).c_str());
    std::fprintf(out, "  seconds per side median %.2f slowest %.2f\n", median, slowest);
    anchorAll.right += group.anchor.right;
    anchorAll.total += group.anchor.total;
  }
  if (anchor) std::fprintf(out, "raw OCR anchor %s fields found\n", Ratio(anchorAll.right, anchorAll.total).c_str());
  const Count all = Overall();
  std::fprintf(out, "overall %ld/%ld fields = %.1f%%\n", all.right, all.total,
               all.total ? 100.0 * static_cast<double>(all.right) / all.total : 0.0);
}

}  // namespace accuracy
