#include "readers/shared/labelled_values.h"

#include <algorithm>

#include "readers/shared/char_classes.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/label_vocabulary.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"

namespace {

using Labelled = std::vector<std::optional<LabelledValue>>;

// Marks a label's colon or a speck leaves at a value's ends; "+" and "-"
// are part of values ("0RH+").
bool IsEndMark(char16_t c) { return std::u16string_view(u":;.,|_'\"`“”‘’").find(c) != std::u16string_view::npos; }

std::u16string ValueOfWords(const std::vector<std::u16string>& words, std::size_t first, std::size_t end) {
  std::u16string value = JoinWords(words.begin() + first, words.begin() + end);
  while (!value.empty() && (IsEndMark(value.back()) || value.back() == u' ')) value.pop_back();
  std::size_t lead = 0;
  while (lead < value.size() && (IsEndMark(value[lead]) || value[lead] == u' ')) ++lead;
  return value.substr(lead);
}

// True when a label of `joined` starts among its first `firstWords` words
// and ends after them: a label the engine broke over two lines.
bool HoldsLabelAcross(const LabelledWords& joined, std::size_t firstWords) {
  return std::any_of(joined.labels.begin(), joined.labels.end(),
                     [&](const LabelRun& run) { return run.first < firstWords && run.end > firstWords; });
}

std::vector<LabelledWords> LabelledLines(std::u16string_view text, const LabelFinder& finder) {
  FieldList textLines;
  SplitTokens(text, text.size(), u"\r\n", textLines);
  std::vector<LabelledWords> lines;
  for (std::size_t i = 0; i < textLines.size(); ++i) {
    LabelledWords found = finder.Find(textLines[i]);
    if (found.words.empty()) continue;
    if (i + 1 < textLines.size()) {
      LabelledWords joined = finder.Find(textLines[i] + u" " + textLines[i + 1]);
      if (HoldsLabelAcross(joined, found.words.size())) {
        found = std::move(joined);
        ++i;
      }
    }
    lines.push_back(std::move(found));
  }
  return lines;
}

// The value's words among [first, end): label print before them skipped,
// label print after them ending them.
std::u16string ValueBetween(const std::vector<std::u16string>& words, std::size_t first, std::size_t end) {
  while (first < end && IsLabelPrint(words[first])) ++first;
  std::size_t stop = first;
  while (stop < end && !IsLabelPrint(words[stop])) ++stop;
  return ValueOfWords(words, first, stop);
}

// The words after `run` up to the next label on the line, or at the line's
// end the next line's words up to its first label.
std::optional<LabelledValue> ValueAfter(const std::vector<LabelledWords>& lines, std::size_t line, std::size_t label) {
  const LabelledWords& here = lines[line];
  const std::size_t first = here.labels[label].end;
  const std::size_t end = label + 1 < here.labels.size() ? here.labels[label + 1].first : here.words.size();
  if (std::u16string value = ValueBetween(here.words, first, end); !value.empty())
    return LabelledValue{std::move(value), LabelPlace::kSameLine};
  if (end < here.words.size() || line + 1 == lines.size()) return std::nullopt;
  const LabelledWords& next = lines[line + 1];
  const std::size_t nextEnd = next.labels.empty() ? next.words.size() : next.labels.front().first;
  const bool alone = here.labels.size() == 1 && here.labels.front().first == 0;
  if (std::u16string value = ValueBetween(next.words, 0, nextEnd); !value.empty())
    return LabelledValue{std::move(value), LabelPlace::kNextLine, alone};
  return std::nullopt;
}

// A next-line value surer than the line count: one name under a label alone
// on its line. The engine can break a row of labels into lines of one label
// each while their values stay on one line ("İlçesi" over "MUĞLA DATÇA"), so
// values of more words, and places, which a row of a province and its
// district still passes, are not.
bool OutranksLineCount(const LabelledValue& labelled, ValueKind kind) {
  return labelled.place == LabelPlace::kNextLine && labelled.labelAlone && kind == ValueKind::kName &&
         labelled.value.find(u' ') == std::u16string::npos;
}

}  // namespace

Labelled ValuesBesideLabels(std::u16string_view text, CardSide side) {
  const std::size_t fieldCount = SchemaOf(side).fields.size();
  Labelled values(fieldCount);
  const std::vector<LabelledWords> lines = LabelledLines(text, LabelFinder(side));
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t label = 0; label < lines[line].labels.size(); ++label) {
      const int field = lines[line].labels[label].field;
      if (field < 0 || static_cast<std::size_t>(field) >= fieldCount || values[field]) continue;
      values[field] = ValueAfter(lines, line, label);
    }
  }
  return values;
}

void PreferValuesBesideLabels(FieldList& fields, const Labelled& labelled, CardSide side) {
  const std::span<const FieldSpec> specs = SchemaOf(side).fields;
  const std::size_t count = std::min({fields.size(), labelled.size(), specs.size()});
  std::vector<bool> placed(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (!labelled[i]) continue;
    std::u16string value = SpelledValueOfKind(labelled[i]->value, specs[i].kind);
    if (!FitsKind(specs[i].kind, value)) continue;
    placed[i] = true;
    if (labelled[i]->place == LabelPlace::kSameLine || OutranksLineCount(*labelled[i], specs[i].kind) ||
        !FitsKind(specs[i].kind, fields[i]))
      fields[i] = std::move(value);
  }
  // A name the line count gave one field while a label shows it under
  // another was counted off: the field is left for a further reading
  // rather than kept wrong. Places are not, as a card may print the same
  // place twice (province and place of issue).
  for (std::size_t i = 0; i < count; ++i) {
    if (placed[i] || specs[i].kind != ValueKind::kName || fields[i].empty()) continue;
    for (std::size_t j = 0; j < count; ++j) {
      if (j != i && placed[j] && fields[j] == fields[i]) {
        fields[i].clear();
        break;
      }
    }
  }
}

TextPass NoteValuesBesideLabelsPass(CardSide side, Labelled& labelled) {
  return {"note-values-beside-labels", PassOrigin::kAdded,
          [side, &labelled](std::u16string& text) { labelled = ValuesBesideLabels(text, side); }};
}

FieldPass PreferValuesBesideLabelsPass(CardSide side, const Labelled& labelled) {
  return {"prefer-values-beside-labels", PassOrigin::kAdded,
          [side, &labelled](FieldList& fields) { PreferValuesBesideLabels(fields, labelled, side); }};
}
