#include "readers/citizencard/ocr_pdf_fields.h"

#include <algorithm>
#include <vector>

#include "outside/page_text.h"
#include "readers/citizencard/back_fields.h"
#include "readers/citizencard/front_fields.h"
#include "readers/citizencard/id_front_values_by_order.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/char_classes.h"
#include "readers/shared/identity_number.h"
#include "readers/shared/label_vocabulary.h"
#include "readers/shared/labelled_values.h"
#include "readers/shared/only_values.h"
#include "readers/shared/scraps_around_values.h"
#include "readers/shared/reading_passes.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"
#include "readers/shared/value_line_joins.h"

std::u16string g_szLastIdNumber;

namespace {

constexpr std::size_t kLastIdUnits = 256;  // terminator included
constexpr std::size_t kLongFrontLine = 25;
// A long place of birth with its date ("AFYONKARAHİSAR 28.05.1969") is no
// noise line.
constexpr std::size_t kLongFrontDateLine = 40;

// A gap scrap beside other words on its line is no value of an identity
// card and goes.
bool IsStrayWord(std::u16string_view word) { return IsGapScrap(word) || IsLabelWord(word); }

// Without the gap between them, province and district come out as one
// word in the district's place.
void SeparateProvinceFromDistrict(FieldList& fields) {
  if (fields.size() <= kIdBackDistrict || !fields[kIdBackProvince].empty()) return;
  std::optional<JoinedPlaces> places = SplitJoinedPlaces(fields[kIdBackDistrict]);
  if (!places) return;
  fields[kIdBackProvince] = std::move(places->first);
  fields[kIdBackDistrict] = std::move(places->second);
}

bool HoldsElevenDigitRun(std::u16string_view text) {
  std::size_t run = 0;
  for (char16_t c : text) {
    if (IsDigit(c)) {
      ++run;
      continue;
    }
    if (run == 11) return true;
    run = 0;
  }
  return run == 11;
}

// The identity number anchors the front: without it no value is read. When
// no line holds eleven digits in a row, a word that the check digits show
// to be the number, misread, gets its digits back.
void RestoreMisreadIdNumber(std::u16string& text) {
  if (HoldsElevenDigitRun(text)) return;
  if (const auto mended = FindMendedIdentityNumber(text)) text.replace(mended->start, mended->length, mended->number);
}

// Eleven digits whose check digits fail: one of them may be a look-alike
// the engine read for the printed digit.
void MendLookAlikeDigit(FieldList& fields, std::u16string& idNumber) {
  if (fields.size() <= kIdFrontIdNumber || IsValidIdentityNumber(fields[kIdFrontIdNumber])) return;
  std::u16string mended = OneLookAlikeDigitAway(fields[kIdFrontIdNumber]);
  if (mended.empty()) return;
  fields[kIdFrontIdNumber] = mended;
  idNumber = std::move(mended);
}

}  // namespace

std::u16string& RemoveStrayIdWords(std::u16string& text) { return RemoveStrayWords(text, IsStrayWord); }

std::u16string& RebuildFrontText(std::u16string& text) {
  FieldList lines;
  SplitTokens(text, text.size(), u"\r\n", lines);
  std::u16string singles;
  std::u16string kept;
  for (std::u16string& line : lines) {
    TrimRight(TrimLeft(line));
    if (line.size() == 1) singles += line;
    else if (line.size() < (HoldsDate(line) ? kLongFrontDateLine : kLongFrontLine)) kept.append(line).append(u"\r\n");
  }
  text = singles + kept;
  return text;
}

namespace {

// The page text as every side needs it before its own passes; the values
// beside their labels are noted into `labelled` before the labels go.
std::vector<TextPass> PageTextPasses(CardSide side, std::vector<std::optional<LabelledValue>>& labelled) {
  return {
      // The text layer's page breaks end lines like any other break, and the
      // blanks that lay words out in columns are word gaps like any other:
      // the extractors measure lines and split words at single blanks.
      {"page-breaks-end-lines", PassOrigin::kAdded,
       [](std::u16string& t) { std::replace(t.begin(), t.end(), u'\f', u'\n'); }},
      {"collapse-blank-runs", PassOrigin::kAdded, [](std::u16string& t) { CollapseBlankRuns(t); }},
      {"rejoin-split-years", PassOrigin::kAdded, [](std::u16string& t) { RejoinSplitYears(t); }},
      {"mend-look-alike-digits-in-dates", PassOrigin::kAdded,
       [](std::u16string& t) { MendLookAlikeDigitsInDates(t); }},
      {"mend-date-marks", PassOrigin::kAdded, [](std::u16string& t) { MendDateMarks(t); }},
      NoteValuesBesideLabelsPass(side, labelled),
      // Labels in dark ink, or on their value's line, outlive colour removal.
      {"remove-label-text", PassOrigin::kAdded, [side](std::u16string& t) { RemoveLabelText(t, side); }},
      // Whole lines of label print go first: without their label words they
      // would leave scraps ("NG NO NO") that take a value line's place.
      {"drop-scrap-lines", PassOrigin::kAdded, [](std::u16string& t) { DropScrapLines(t); }},
      {"remove-stray-words", PassOrigin::kAdded, [](std::u16string& t) { RemoveStrayIdWords(t); }},
      {"drop-scrap-lines-left", PassOrigin::kAdded, [](std::u16string& t) { DropScrapLines(t); }},
  };
}

bool ReadBackFields(std::u16string& text, FieldList& fields) {
  PassTrace trace(SchemaOf(CardSide::kIdBack));
  trace.EngineText(text);
  std::vector<std::optional<LabelledValue>> labelled;
  std::vector<TextPass> textPasses = PageTextPasses(CardSide::kIdBack, labelled);
  // Values on lines of their own (labels stood between them) back onto the
  // lines the extractor counts.
  const TextPass joins[] = {
      {"join-register-number-lines", PassOrigin::kAdded, [](std::u16string& t) { JoinRegisterNumberLines(t); }},
      {"join-registration-to-date-line", PassOrigin::kAdded, [](std::u16string& t) { JoinRegistrationToDateLine(t); }},
      {"join-issue-reason-line", PassOrigin::kAdded, [](std::u16string& t) { JoinIssueReasonLine(t); }},
  };
  textPasses.insert(textPasses.end(), std::begin(joins), std::end(joins));
  RunTextPasses(textPasses, text, trace);
  const bool found = ExtractBackFields(text, text.size(), fields);
  TraceExtraction("extract-back-fields", fields, trace);
  const FieldPass passes[] = {
      SpellByKindPass(CardSide::kIdBack),
      PreferValuesBesideLabelsPass(CardSide::kIdBack, labelled),
      DropScrapsBeforeListedValuesPass(CardSide::kIdBack),
      DropMarksAroundNumbersPass(CardSide::kIdBack),
      {"separate-province-from-district", PassOrigin::kAdded, SeparateProvinceFromDistrict},
      TakeTheOnlyDatePass(CardSide::kIdBack, text),
      TakeTheOnlyMembersPass(CardSide::kIdBack, text),
  };
  RunFieldPasses(passes, fields, trace);
  return found;
}

bool ReadFrontFields(std::u16string& text, FieldList& fields) {
  PassTrace trace(SchemaOf(CardSide::kIdFront));
  trace.EngineText(text);
  std::vector<std::optional<LabelledValue>> labelled;
  std::vector<TextPass> textPasses = PageTextPasses(CardSide::kIdFront, labelled);
  // The page as the labels left it, before the rebuild drops long lines.
  std::u16string pageText;
  textPasses.push_back({"note-page-text", PassOrigin::kAdded, [&pageText](std::u16string& t) { pageText = t; }});
  textPasses.push_back({"rebuild-front-text", PassOrigin::kOriginal, [](std::u16string& t) { RebuildFrontText(t); }});
  textPasses.push_back({"restore-misread-id-number", PassOrigin::kAdded, RestoreMisreadIdNumber});
  RunTextPasses(textPasses, text, trace);
  // The rebuilt text can outgrow the page text (CR LF where the page had a
  // lone LF); reading only the page text's length would cut off its last
  // line, which carries the date of birth.
  std::u16string idNumber;
  const bool found = ExtractFrontFields(text, text.size(), idNumber, fields);
  TraceExtraction("extract-front-fields", fields, trace);
  const FieldPass passes[] = {
      {"mend-look-alike-digit", PassOrigin::kAdded, [&idNumber](FieldList& f) { MendLookAlikeDigit(f, idNumber); }},
      SpellByKindPass(CardSide::kIdFront),
      PreferValuesBesideLabelsPass(CardSide::kIdFront, labelled),
      DropScrapsBeforeListedValuesPass(CardSide::kIdFront),
      DropMarksAroundNumbersPass(CardSide::kIdFront),
      {"fill-values-by-order", PassOrigin::kAdded,
       [&pageText](FieldList& f) { FillIdFrontValuesByOrder(pageText, f); }},
      TakeTheOnlyDatePass(CardSide::kIdFront, pageText),
  };
  RunFieldPasses(passes, fields, trace);
  if (idNumber.size() >= kLastIdUnits) idNumber.resize(kLastIdUnits - 1);
  g_szLastIdNumber = idNumber;
  return found;
}

}  // namespace

bool ReadOcrPdfFields(const char16_t* pdfPath, FieldList& fields, bool front) {
  std::u16string text = ReadPdfText(pdfPath);
  return front ? ReadFrontFields(text, fields) : ReadBackFields(text, fields);
}
