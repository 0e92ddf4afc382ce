#pragma once
// Reading a reader's result file and holding it against the truth, label by
// label.
#include <optional>
#include <string>
#include <vector>

#include "tests/cardgen/truth_fields.h"

namespace accuracy {

struct FieldReading {
  bool found = false;                // the result has a line with the field's label
  std::string value;                 // what follows the label there
  bool exact = false;                // found and the value equals the truth exactly
  bool rightButOuterBlanks = false;  // not exact, but equal once blanks at either end are dropped
};

/// One reading per truth field, in the truth's order. A field's line is the
/// one at the same position when it carries the label, else the first line
/// that starts with the label.
std::vector<FieldReading> MatchFields(const std::vector<cardgen::TruthField>& truth,
                                      const std::vector<std::string>& resultLines);

/// The label without its " / " ending, for printing.
std::string ShortLabel(const std::string& label);

}  // namespace accuracy
