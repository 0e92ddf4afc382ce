#pragma once
// Values found by their labels. Where labels reach the page text (dark label
// ink, labels on their value's line), the label says which field a value
// belongs to, whatever the layout: a surer guide than the line counts of the
// positional extractors, which learn one layout. Where the labels went with
// the colour, nothing is found and the extractors' values stand.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/shared/card_sides.h"
#include "readers/shared/field_list.h"
#include "readers/shared/reading_passes.h"

/// Where a value stood beside its label.
enum class LabelPlace {
  kSameLine,  // after the label on its line, up to the next label
  kNextLine,  // the label ended its line; the next line up to its first label
};

struct LabelledValue {
  std::u16string value;  // words joined by single blanks, marks at either end dropped
  LabelPlace place;
  // kNextLine: the label was the only print of its line, so the next line
  // is its value alone (not the values of a row of labels).
  bool labelAlone = false;
};

/// Per field of `side`'s schema (its index), the value that follows the
/// field's label in `text`, or nothing. A value is the words after a label
/// on its line up to the next label; when the label ends its line, the
/// words of the next line up to its first label, unless that line starts
/// with a label. Label print the finder did not know (words of mostly small
/// letters: values are printed in capitals) before the value's words is
/// skipped, and such print after them ends them. The first label of a field found in the text counts; a
/// label followed by no words gives nothing.
std::vector<std::optional<LabelledValue>> ValuesBesideLabels(std::u16string_view text, CardSide side);

/// Puts labelled values into `fields` where they are the better reading, as
/// the values pass their field's kind (FitsKind, after the side's spelling
/// lists): a same-line value that fits replaces the field's value, and so
/// does a next-line name of one word whose label stood alone on its line;
/// other next-line values (maybe under a row of labels) only a value that
/// does not fit. A name field without a fitting labelled value of its own whose
/// value a label gives another field is emptied: the line count put it one
/// field off. Fields past the list's end are passed over.
void PreferValuesBesideLabels(FieldList& fields, const std::vector<std::optional<LabelledValue>>& labelled,
                              CardSide side);

/// The two passes around a side's extractor: "note-values-beside-labels"
/// reads the page text into `labelled` (it changes nothing, and belongs
/// before label text is removed), "prefer-values-beside-labels" applies them
/// to the field list.
TextPass NoteValuesBesideLabelsPass(CardSide side, std::vector<std::optional<LabelledValue>>& labelled);
FieldPass PreferValuesBesideLabelsPass(CardSide side, const std::vector<std::optional<LabelledValue>>& labelled);
