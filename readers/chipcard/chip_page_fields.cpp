#include "readers/chipcard/chip_page_fields.h"

#include <algorithm>
#include <optional>

#include "readers/chipcard/chip_values_by_order.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/chip_card_values.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/identity_number.h"
#include "readers/shared/label_vocabulary.h"
#include "readers/shared/reading_passes.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"
#include "readers/shared/value_helpers.h"

namespace {

// Marks a label's colon or a speck leaves at a value's ends.
bool IsEndMark(char16_t c) { return std::u16string_view(u":;.,|_'\"`“”‘’").find(c) != std::u16string_view::npos; }

std::u16string TrimmedOfMarks(std::u16string value) {
  while (!value.empty() && (IsEndMark(value.back()) || value.back() == u' ')) value.pop_back();
  std::size_t lead = 0;
  while (lead < value.size() && (IsEndMark(value[lead]) || value[lead] == u' ')) ++lead;
  return value.substr(lead);
}

// The chip card of a Turkish citizen prints its nationality in one form.
constexpr std::u16string_view kTurkishCode = u"TUR";
constexpr std::u16string_view kTurkishNationality = u"T.C./TUR";

std::u16string WithoutBlanks(std::u16string_view value) {
  std::u16string out;
  std::copy_if(value.begin(), value.end(), std::back_inserter(out), [](char16_t c) { return c != u' '; });
  return out;
}

bool IsListedWord(const std::u16string& word, Lexicon lexicon) {
  const std::vector<std::u16string_view> entries = LexiconEntries(lexicon);
  return std::find(entries.begin(), entries.end(), word) != entries.end();
}

// Two words the engine split where the card prints one ("ERT UĞRUL"): joined
// when together they are a listed word and neither is alone.
std::u16string JoinSplitWords(const std::u16string& value, Lexicon lexicon) {
  FieldList words = WordsOf(value);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::u16string joined = SpelledWord(words[i] + words[i + 1], lexicon);
    if (IsListedWord(joined, lexicon) && !IsListedWord(SpelledWord(words[i], lexicon), lexicon) &&
        !IsListedWord(SpelledWord(words[i + 1], lexicon), lexicon)) {
      words[i] = joined;
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
  }
  return JoinWords(words.begin(), words.end());
}

}  // namespace

std::u16string ChipValueOfKind(std::u16string_view read, ValueKind kind) {
  std::u16string value = TrimmedOfMarks(std::u16string(read));
  switch (kind) {
    case ValueKind::kIdentityNumber: {
      value = WithoutBlanks(value);
      if (IsValidIdentityNumber(value)) return value;
      const std::u16string mended = RepairedIdentityNumber(value);
      return mended.empty() ? value : mended;
    }
    case ValueKind::kDate: {
      const std::u16string date = CheckedDate(value);
      return date.empty() ? value : date;
    }
    case ValueKind::kNationality: {
      value = WithoutBlanks(value);
      return value.ends_with(kTurkishCode) ? std::u16string(kTurkishNationality) : value;
    }
    case ValueKind::kSex: {
      // Of the two forms, the slash alone may be lost or misread ("KF", "KIF").
      value = WithoutBlanks(value);
      if (value.size() == 2 || value.size() == 3) {
        const std::u16string ends{value.front(), value.back()};
        if (ends == u"KF" || ends == u"EM") return ends.substr(0, 1) + u"/" + ends.substr(1);
      }
      // One stray character read after it ("K/FE").
      if (value.size() == 4 && IsPrintedSex(value.substr(0, 3))) return value.substr(0, 3);
      return value;
    }
    case ValueKind::kDocumentNumber: return WithoutBlanks(value);
    default: {
      if (const std::optional<Lexicon> lexicon = LexiconOf(kind)) value = JoinSplitWords(value, *lexicon);
      return SpelledValueOfKind(value, kind);
    }
  }
}

bool FitsChipValue(ValueKind kind, std::u16string_view value) {
  const bool capitalsOnly = (kind != ValueKind::kName && kind != ValueKind::kPlace) ||
                            std::none_of(value.begin(), value.end(), IsSmallLetter);
  return capitalsOnly && FitsKind(kind, value);
}

namespace {

// A word of a text line and the column it starts at: the page text lays
// words out in columns with blanks, so a value below a label starts about
// where the label starts.
struct PlacedWord {
  std::u16string text;
  std::size_t column;
};

struct LabelledLine {
  std::vector<PlacedWord> words;  // as LabelFinder split them
  std::vector<LabelRun> labels;
  bool IsLabelWord(std::size_t word) const {
    return std::any_of(labels.begin(), labels.end(),
                       [&](const LabelRun& run) { return word >= run.first && word < run.end; });
  }
};

LabelledLine PlaceLabels(std::u16string_view line, const LabelFinder& finder) {
  LabelledWords found = finder.Find(line);
  LabelledLine placed{{}, std::move(found.labels)};
  std::size_t cursor = 0;
  for (std::u16string& word : found.words) {
    const std::size_t at = line.find(word, cursor);
    const std::size_t column = at == std::u16string_view::npos ? cursor : at;
    cursor = column + word.size();
    placed.words.push_back({std::move(word), column});
  }
  return placed;
}

// The zone's lines, read into the back's page text too, are no printed
// value: a line with a word holding its filler "<" is left out, and such a word
// of every value.
bool IsZoneWord(std::u16string_view word) { return word.find(u'<') != std::u16string_view::npos; }

// The card prints names and places in capitals, its labels in small
// letters after a capital: a word of more small letters than capitals
// beside a value is label print ("Sumame SÖNMEZ").
bool IsLabelPrintBeside(ValueKind kind, std::u16string_view word) {
  const auto small = std::count_if(word.begin(), word.end(), IsSmallLetter);
  const auto capitals = std::count_if(word.begin(), word.end(), IsCapitalLetter);
  return (kind == ValueKind::kName || kind == ValueKind::kPlace) && small > capitals;
}

// The Turkish capital of a small letter ("i" İ, "ı" I, "ü" Ü); other
// characters as they are.
char16_t TurkishCapital(char16_t c) {
  if (c == u'i') return u'İ';
  if (c == u'ı') return u'I';
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  switch (c) {
    case u'ç': return u'Ç';
    case u'ğ': return u'Ğ';
    case u'ö': return u'Ö';
    case u'ş': return u'Ş';
    case u'ü': return u'Ü';
    default: return c;
  }
}

// A value word of capitals with a small letter among them is a capital
// the engine read small ("AKGüL").
std::u16string InCapitals(std::u16string word) {
  std::transform(word.begin(), word.end(), word.begin(), TurkishCapital);
  return word;
}

// Letter-spaced print ("N E S Rİ N"): three words or more, all but one of
// one or two letters.
bool IsLetterSpaced(const std::vector<PlacedWord>& words) {
  const auto longer = std::count_if(words.begin(), words.end(), [](const PlacedWord& w) { return w.text.size() > 2; });
  return words.size() >= 3 && longer <= 1;
}

// A letter-spaced name or place as the one word it is, of its capitals: a
// small letter there is a capital read twice ("Ss").
std::vector<PlacedWord> JoinedLetters(const std::vector<PlacedWord>& words) {
  std::u16string joined;
  for (const PlacedWord& word : words)
    std::copy_if(word.text.begin(), word.text.end(), std::back_inserter(joined), IsCapitalLetter);
  return {{joined, words.front().column}};
}

std::vector<PlacedWord> ValueWords(std::vector<PlacedWord> words, ValueKind kind) {
  std::erase_if(words, [](const PlacedWord& w) { return IsZoneWord(w.text); });
  const bool namedKind = kind == ValueKind::kName || kind == ValueKind::kPlace;
  if (namedKind && IsLetterSpaced(words)) return JoinedLetters(words);
  std::erase_if(words, [&](const PlacedWord& w) { return IsLabelPrintBeside(kind, w.text); });
  if (namedKind)
    for (PlacedWord& word : words) word.text = InCapitals(std::move(word.text));
  return words;
}


std::vector<LabelledLine> LabelledLines(std::u16string_view text, CardSide side) {
  const LabelFinder finder(side);
  FieldList textLines;
  SplitTokens(text, text.size(), u"\r\n", textLines);
  std::vector<LabelledLine> lines;
  for (const std::u16string& line : textLines) {
    LabelledLine labelled = PlaceLabels(line, finder);
    const bool zoneLine = std::any_of(labelled.words.begin(), labelled.words.end(),
                                      [](const PlacedWord& w) { return IsZoneWord(w.text); });
    if (!labelled.words.empty() && !zoneLine) lines.push_back(std::move(labelled));
  }
  return lines;
}

ValueKind KindOf(CardSide side, int field) { return SchemaOf(side).fields[static_cast<std::size_t>(field)].kind; }

std::u16string Joined(const std::vector<PlacedWord>& words, std::size_t first, std::size_t end) {
  std::u16string joined;
  for (std::size_t i = first; i < end; ++i) joined += (joined.empty() ? u"" : u" ") + words[i].text;
  return joined;
}

// Kinds of a fixed shape or a list are one to three words among others (a
// speck read beside an identity number, a label's remains beside a date or
// a place): the first run of words that makes a value of the kind. Names
// take every word.
std::u16string ValueOfKind(const std::vector<PlacedWord>& read, ValueKind kind) {
  const std::vector<PlacedWord> words = ValueWords(read, kind);
  const bool shaped = kind != ValueKind::kName && kind != ValueKind::kText;
  if (shaped) {
    for (std::size_t first = 0; first < words.size(); ++first) {
      for (std::size_t end = first + 1; end <= std::min(words.size(), first + 3); ++end) {
        std::u16string value = ChipValueOfKind(Joined(words, first, end), kind);
        if (FitsChipValue(kind, value)) return value;
      }
    }
  }
  return ChipValueOfKind(Joined(words, 0, words.size()), kind);
}

// The label of `line` whose start column lies nearest to `column`.
std::size_t NearestLabel(const LabelledLine& line, std::size_t column) {
  std::size_t nearest = 0;
  const auto distance = [&](std::size_t label) {
    const std::size_t start = line.words[line.labels[label].first].column;
    return start > column ? start - column : column - start;
  };
  for (std::size_t label = 1; label < line.labels.size(); ++label)
    if (distance(label) < distance(nearest)) nearest = label;
  return nearest;
}

// The words of `below` that stand under label `label` of `line`: nearer its
// start than any other label's of that line. Label words are left out.
std::vector<PlacedWord> WordsUnder(const LabelledLine& line, std::size_t label, const LabelledLine& below) {
  std::vector<PlacedWord> words;
  for (std::size_t i = 0; i < below.words.size(); ++i) {
    if (!below.IsLabelWord(i) && NearestLabel(line, below.words[i].column) == label) words.push_back(below.words[i]);
  }
  return words;
}

// True when `below` holds a label of a field that `row` does not: the next
// row of labels, where the values of `row` end. The rest of a label of
// `row` broken onto a line of its own does not end them.
bool HoldsOtherLabels(const LabelledLine& below, const LabelledLine& row) {
  return std::any_of(below.labels.begin(), below.labels.end(), [&](const LabelRun& run) {
    return std::none_of(row.labels.begin(), row.labels.end(), [&](const LabelRun& own) { return own.field == run.field; });
  });
}

// Lines below a label that may still hold its value: the English half of a
// label broken onto a line of its own ("/ Valid Until") may stand between.
constexpr std::size_t kLinesBelowALabel = 3;

// The value of label `label` of line `at`: beside it up to the next label
// when that fits its kind, else below it, on the first line under it whose
// words there fit, up to the next line of labels. A value that fits nowhere
// is the first one found below, else the one beside: words beside a label
// that do not fit are more often the remains of another label.
std::optional<std::u16string> LabelValue(const std::vector<LabelledLine>& lines, std::size_t at, std::size_t label,
                                         ValueKind kind) {
  const LabelledLine& here = lines[at];
  const std::size_t end = label + 1 < here.labels.size() ? here.labels[label + 1].first : here.words.size();
  const std::vector<PlacedWord> beside(here.words.begin() + here.labels[label].end, here.words.begin() + end);
  std::u16string besideValue = ValueOfKind(beside, kind);
  if (FitsChipValue(kind, besideValue)) return besideValue;
  std::optional<std::u16string> firstBelow;
  for (std::size_t below = at + 1; below < lines.size() && below <= at + kLinesBelowALabel; ++below) {
    if (HoldsOtherLabels(lines[below], here)) break;
    const std::vector<PlacedWord> under = WordsUnder(here, label, lines[below]);
    if (under.empty()) continue;
    std::u16string value = ValueOfKind(under, kind);
    if (FitsChipValue(kind, value)) return value;
    if (!firstBelow && !TrimmedOfMarks(value).empty()) firstBelow = std::move(value);
  }
  if (firstBelow) return firstBelow;
  if (!TrimmedOfMarks(besideValue).empty()) return besideValue;
  return std::nullopt;
}

// The engine's page text as the labels want it: page breaks end lines,
// dates have their marks. Blank runs stay: they tell the columns.
std::u16string PreparedText(std::u16string_view engineText, CardSide side) {
  PassTrace trace(SchemaOf(side));
  trace.EngineText(engineText);
  std::u16string text(engineText);
  const TextPass passes[] = {
      {"page-breaks-end-lines", PassOrigin::kAdded,
       [](std::u16string& t) { std::replace(t.begin(), t.end(), u'\f', u'\n'); }},
      {"rejoin-split-years", PassOrigin::kAdded, [](std::u16string& t) { RejoinSplitYears(t); }},
      {"mend-date-marks", PassOrigin::kAdded, [](std::u16string& t) { MendDateMarks(t); }},
  };
  RunTextPasses(passes, text, trace);
  return text;
}

}  // namespace

FieldList ChipPageFields(std::u16string_view engineText, CardSide side) {
  const SideSchema& schema = SchemaOf(side);
  const std::u16string text = PreparedText(engineText, side);
  const std::vector<LabelledLine> lines = LabelledLines(text, side);
  FieldList fields(schema.fields.size());
  std::vector<bool> fitting(fields.size(), false);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t label = 0; label < lines[line].labels.size(); ++label) {
      const int field = lines[line].labels[label].field;
      if (field == kNoField || fitting[field]) continue;
      const ValueKind kind = KindOf(side, field);
      std::optional<std::u16string> value = LabelValue(lines, line, label, kind);
      if (!value || (!fields[field].empty() && !FitsChipValue(kind, *value))) continue;
      fitting[field] = FitsChipValue(kind, *value);
      fields[field] = std::move(*value);
    }
  }
  if (side == CardSide::kChipFront) FillChipFrontByOrder(text, fields);
  else FillChipBackByOrder(text, fields);
  return fields;
}
