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
  GroupTally& group = groups_[{request.family, request.kind, request.level}];
  const bool keptOut = cardgen::IsKeptOut(request.family);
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
  Count& sideReader = group.readerBySide[request.side];
  Count& sideAnchor = group.anchorBySide[request.side];
  for (size_t i = 0; i < score.truth.size(); ++i) {
    const cardgen::TruthField& truth = score.truth[i];
    const FieldReading& reading = score.readings[i];
    const bool anchorFound = score.anchorRan && score.anchorFound[i];
    for (Count* count : {&group.reader, &turn, &sideReader}) {
      ++count->total;
      count->right += reading.exact;
    }
    if (score.anchorRan) {
      for (Count* count : {&group.anchor, &sideAnchor}) {
        ++count->total;
        count->right += anchorFound;
      }
    }
    if (keptOut) continue;
    FieldTally& field = FieldFor(group, request.side, truth.label);
    ++field.total;
    field.right += reading.exact;
    if (!reading.exact) {
      group.rightButOuterBlanks += reading.rightButOuterBlanks;
      field.misreadings.push_back({score.scan.stem, request.seed, request.turnDegrees, truth.value,
                                   reading.found ? reading.value : "(no line)"});
    }
    if (score.anchorRan) {
      ++field.anchorTotal;
      field.anchorFound += anchorFound;
    }
  }
}

Count Figures::Overall(bool keptOut) const {
  Count all;
  for (const auto& [key, group] : groups_) {
    if (cardgen::IsKeptOut(std::get<0>(key)) != keptOut) continue;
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
    std::fprintf(out,
                 "seconds per %-5s side: median %.2f, slowest %.2f (%zu calls); processor seconds median %.2f, "
                 "largest %.2f\n",
                 SideName(side), median, slowest, found->second.size(), cpuMedian, cpuLargest);
  }
  const auto [readerMedian, readerMax] = MedianAndMax(AsDoubles(group.readerPeakKb));
  const auto [engineMedian, engineMax] = MedianAndMax(AsDoubles(group.enginePeakKb));
  std::fprintf(out,
               "peak memory per call: reader process median %.0f MB, largest %.0f MB; "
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
  for (const std::string& failure : group.workerFailures)
    std::fprintf(out, "call not completed: %s\n", failure.c_str());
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
    const auto [family, kind, level] = key;
    if (cardgen::IsKeptOut(family)) continue;  // totals only, in the tables below
    std::fprintf(out, "\n== %s family: %s cards, %s scans: %d sides ==\n", cardgen::FamilyName(family), KindName(kind),
                 LevelName(level), group.sides);
    PrintFieldTable(out, group, anchor);
    PrintCosts(out, group);
    PrintOutcomes(out, group);
    PrintFailingFields(out, group, failingFields, examples);
  }

  std::fprintf(out, "\n== summary ==\n");
  Count anchorAll;
  for (const auto& [key, group] : groups_) {
    const auto [family, kind, level] = key;
    std::vector<double> sides;
    for (const auto& [side, seconds] : group.seconds) sides.insert(sides.end(), seconds.begin(), seconds.end());
    const auto [median, slowest] = MedianAndMax(sides);
    std::fprintf(out, "%-9s %-12s %-5s  reader %-18s", cardgen::FamilyName(family), KindName(kind), LevelName(level),
                 Ratio(group.reader.right, group.reader.total).c_str());
    if (anchor) std::fprintf(out, "  raw OCR %-18s", Ratio(group.anchor.right, group.anchor.total).c_str());
    std::fprintf(out, "  seconds per side median %.2f slowest %.2f%s\n", median, slowest,
                 cardgen::IsKeptOut(family) ? "  (kept out)" : "");
    anchorAll.right += group.anchor.right;
    anchorAll.total += group.anchor.total;
  }
  if (anchor) std::fprintf(out, "raw OCR anchor %s fields found\n", Ratio(anchorAll.right, anchorAll.total).c_str());
  PrintFamilyTable(out, anchor);
  const Count keptOut = Overall(true);
  if (keptOut.total) std::fprintf(out, "kept-out families %s fields\n", Ratio(keptOut.right, keptOut.total).c_str());
  const Count all = Overall();
  std::fprintf(out, "overall %ld/%ld fields = %.1f%%\n", all.right, all.total,
               all.total ? 100.0 * static_cast<double>(all.right) / all.total : 0.0);
}

// One row per family, kind and side and one for the family's whole, both
// levels side by side, the kept-out families in rows of their own below.
void Figures::PrintFamilyTable(std::FILE* out, bool anchor) const {
  std::fprintf(out, "\n== per family and side: fields exact (reader) and found (raw OCR) ==\n");
  std::fprintf(out, "%-20s %-18s %-20s %-20s", "family", "side", "reader clean", "reader hard");
  if (anchor) std::fprintf(out, " %-20s %-20s", "raw OCR clean", "raw OCR hard");
  std::fprintf(out, "\n");
  using cardgen::CardKind;
  using cardgen::ScanLevel;
  for (const bool keptOut : {false, true}) {
    for (const cardgen::FamilyInfo& info : cardgen::AllFamilies()) {
      if (info.keptOut != keptOut) continue;
      // counts of the family at one level over the kinds and sides asked for
      auto sum = [&](ScanLevel level, bool ofAnchor, const std::vector<CardKind>& kinds,
                     const std::vector<CardSide>& sides) {
        Count total;
        for (CardKind kind : kinds) {
          const auto group = groups_.find({info.family, kind, level});
          if (group == groups_.end()) continue;
          const auto& bySide = ofAnchor ? group->second.anchorBySide : group->second.readerBySide;
          for (CardSide side : sides) {
            const auto count = bySide.find(side);
            if (count == bySide.end()) continue;
            total.right += count->second.right;
            total.total += count->second.total;
          }
        }
        return total;
      };
      auto row = [&](const std::string& sideName, const std::vector<CardKind>& kinds,
                     const std::vector<CardSide>& sides) {
        const Count clean = sum(ScanLevel::Clean, false, kinds, sides);
        const Count hard = sum(ScanLevel::Hard, false, kinds, sides);
        if (clean.total == 0 && hard.total == 0) return;
        const std::string family = std::string(info.name) + (keptOut ? " (kept out)" : "");
        std::fprintf(out, "%-20s %-18s %-20s %-20s", family.c_str(), sideName.c_str(),
                     Ratio(clean.right, clean.total).c_str(), Ratio(hard.right, hard.total).c_str());
        if (anchor) {
          const Count anchorClean = sum(ScanLevel::Clean, true, kinds, sides);
          const Count anchorHard = sum(ScanLevel::Hard, true, kinds, sides);
          std::fprintf(out, " %-20s %-20s", Ratio(anchorClean.right, anchorClean.total).c_str(),
                       Ratio(anchorHard.right, anchorHard.total).c_str());
        }
        std::fprintf(out, "\n");
      };
      for (CardKind kind : MeasuredKinds())
        for (CardSide side : {CardSide::Front, CardSide::Back})
          row(std::string(KindName(kind)) + " " + SideName(side), {kind}, {side});
      row("all sides", MeasuredKinds(), {CardSide::Front, CardSide::Back});
    }
  }
}

}  // namespace accuracy
