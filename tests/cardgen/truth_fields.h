// The result a reader should give for a generated card: one labelled line
// per field, labels and value forms as the reader's result file holds them.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tests/cardgen/card_holder.h"

namespace cardgen {

struct TruthField {
  std::string label;  // UTF-8, ends in " / "
  std::string value;  // UTF-8, may be empty
  /// The line as the result file holds it: label then value.
  std::string Line() const { return label + value; }
};

std::vector<TruthField> IdFrontTruth(const CardHolder& holder);
std::vector<TruthField> IdBackTruth(const CardHolder& holder);
std::vector<TruthField> LicenceFrontTruth(const CardHolder& holder);
std::vector<TruthField> LicenceBackTruth(const CardHolder& holder);
std::vector<TruthField> ChipIdFrontTruth(const CardHolder& holder);
/// The back's fields, then the machine-readable zone's lines as printed.
std::vector<TruthField> ChipIdBackTruth(const CardHolder& holder);

/// The card-format licence's front fields, by their printed numbers: field 3
/// gives two lines (date, then place), field 9 the held categories.
std::vector<TruthField> CardLicenceFrontTruth(const CardHolder& holder);
/// One line per category of the back's table, in printed order: first issue,
/// expiry and restriction codes joined by blanks; empty for one not held.
std::vector<TruthField> CardLicenceBackTruth(const CardHolder& holder);

/// Letters only, in order (the reader keeps letters of one-word values).
QString LettersOnly(const QString& value);
/// Every blank removed.
QString WithoutBlanks(const QString& value);
/// The words holding at least two letters, each followed by one blank.
QString WordsOfTwoLetters(const QString& value);

}  // namespace cardgen
