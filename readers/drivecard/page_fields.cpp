#include "readers/drivecard/page_fields.h"

#include <algorithm>
#include <string>
#include <vector>

#include "outside/page_text.h"
#include "readers/drivecard/back_fields.h"
#include "readers/drivecard/blood_group.h"
#include "readers/drivecard/front_fields.h"
#include "readers/drivecard/front_value_column.h"
#include "readers/drivecard/front_values_by_order.h"
#include "readers/drivecard/licence_state.h"
#include "readers/drivecard/licence_value_repairs.h"
#include "readers/drivecard/line_table.h"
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
#include "readers/shared/value_checks.h"
#include "readers/shared/value_helpers.h"
#include "readers/shared/value_line_joins.h"

namespace {

// The extractors' line splitter reads a fixed count of characters. The
// prepared text ends every line with CR LF and can outgrow a page text whose
// lines end with a bare line feed; counting it whole then keeps its last
// lines, and reads the same as the page text's length otherwise (a shorter
// text reads as padded with blanks, which form no line).
std::size_t SplitterCount(std::size_t pageTextLength, const std::u16string& prepared) {
  return std::max(pageTextLength, prepared.size());
}

std::u16string& DropBlanksAtLineStarts(std::u16string& text) {
  std::u16string kept;
  kept.reserve(text.size());
  bool lineStart = true;
  for (char16_t c : text) {
    if (c == u' ' && lineStart) continue;
    kept.push_back(c);
    lineStart = c == u'\r' || c == u'\n';
  }
  text.swap(kept);
  return text;
}

// A gap scrap between two registry numbers ("107 Oo 1496 133") would
// become a number of its own in the number-line repairs, and goes. Anywhere
// else a lone "O" may be the blood group.
bool IsGapScrapBetweenNumbers(const FieldList& words, std::size_t k) {
  const auto holdsDigit = [](const std::u16string& word) { return std::any_of(word.begin(), word.end(), IsDigit); };
  return k > 0 && k + 1 < words.size() && IsGapScrap(words[k]) && holdsDigit(words[k - 1]) && holdsDigit(words[k + 1]);
}

std::u16string& DropGapScrapsBetweenNumbers(std::u16string& text) {
  std::u16string kept;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    const FieldList words = WordsOf(std::u16string_view(text).substr(start, end - start));
    FieldList cleaned;
    for (std::size_t k = 0; k < words.size(); ++k) {
      if (!IsGapScrapBetweenNumbers(words, k)) cleaned.push_back(words[k]);
    }
    kept +=
        cleaned.size() == words.size() ? text.substr(start, end - start) : JoinWords(cleaned.begin(), cleaned.end());
    if (end == text.size()) break;
    kept.push_back(text[end]);
    start = end + 1;
  }
  text = std::move(kept);
  return text;
}

// The identity number as its check digits show it, when the one taken
// fails them: a letter read for a look-alike digit, or one unreadable
// digit. Else the first word of the page that mends so.
void MendIdentityNumber(std::u16string_view text, FieldList& fieldList) {
  if (fieldList.size() <= kBackIdentityNumber) return;
  std::u16string& number = fieldList[kBackIdentityNumber];
  if (IsValidIdentityNumber(number)) return;
  if (std::u16string mended = RepairedIdentityNumber(number); !mended.empty()) {
    number = std::move(mended);
    return;
  }
  if (auto mended = FindMendedIdentityNumber(text)) number = std::move(mended->number);
}

// The page text as both sides need it, after `passes`: column blanks would
// make field lines look long enough to be dropped, and would lead the values
// of indented lines. The length of the text they leave, which the
// extractors count against.
// The values beside their labels are noted into `labelled` before the
// labels go.
std::size_t RunPageTextPasses(std::u16string& text, std::vector<TextPass> passes, CardSide side,
                              std::vector<std::optional<LabelledValue>>& labelled, PassTrace& trace) {
  trace.EngineText(text);
  passes.push_back({"collapse-blank-runs", PassOrigin::kAdded, [](std::u16string& t) { CollapseBlankRuns(t); }});
  passes.push_back(
      {"drop-blanks-at-line-starts", PassOrigin::kAdded, [](std::u16string& t) { DropBlanksAtLineStarts(t); }});
  passes.push_back({"rejoin-split-years", PassOrigin::kAdded, [](std::u16string& t) { RejoinSplitYears(t); }});
  passes.push_back({"mend-look-alike-digits-in-dates", PassOrigin::kAdded,
                    [](std::u16string& t) { MendLookAlikeDigitsInDates(t); }});
  passes.push_back({"mend-date-marks", PassOrigin::kAdded, [](std::u16string& t) { MendDateMarks(t); }});
  passes.push_back(NoteValuesBesideLabelsPass(side, labelled));
  // Labels in dark ink, or on their value's line, outlive colour removal.
  passes.push_back({"remove-label-text", PassOrigin::kAdded, [side](std::u16string& t) { RemoveLabelText(t, side); }});
  // Label print the vocabulary does not know, misread beyond its reach
  // ("Baha adr İLKER", "Dosum Yan lane ÇINAR").
  passes.push_back({"remove-label-print-beside-values", PassOrigin::kAdded,
                    [](std::u16string& t) { RemoveLabelPrintBesideValues(t); }});
  RunTextPasses(passes, text, trace);
  return text.size();
}

int32_t ReadBackFields(std::u16string& text, FieldList& fieldList, std::vector<TextPass> passes) {
  PassTrace trace(SchemaOf(CardSide::kLicenceBack));
  std::vector<std::optional<LabelledValue>> labelled;
  const std::size_t pageTextLength =
      RunPageTextPasses(text, std::move(passes), CardSide::kLicenceBack, labelled, trace);
  const TextPass backPasses[] = {
      {"drop-gap-scraps-between-numbers", PassOrigin::kAdded,
       [](std::u16string& t) { DropGapScrapsBetweenNumbers(t); }},
      {"restore-plus-after-rhesus", PassOrigin::kAdded, [](std::u16string& t) { RestorePlusAfterRhesus(t); }},
      // Labels between the register numbers leave each on a line of its own.
      {"join-register-number-lines", PassOrigin::kAdded, [](std::u16string& t) { JoinRegisterNumberLines(t); }},
      {"join-birth-place-to-date-line", PassOrigin::kAdded, [](std::u16string& t) { JoinBirthPlaceToDateLine(t); }},
      {"join-parent-name-lines", PassOrigin::kAdded, [](std::u16string& t) { JoinParentNameLines(t); }},
      {"join-issuer-to-blood-group-line", PassOrigin::kAdded, [](std::u16string& t) { JoinIssuerToBloodGroupLine(t); }},
      {"prepare-back-text", PassOrigin::kOriginal, [](std::u16string& t) { PrepareBackText(t); }},
  };
  RunTextPasses(backPasses, text, trace);
  const int32_t result = ExtractLicenceBackFields(text, SplitterCount(pageTextLength, text), fieldList);
  TraceExtraction("extract-licence-back-fields", fieldList, trace);
  const FieldPass fieldPasses[] = {
      SpellByKindPass(CardSide::kLicenceBack),
      PreferValuesBesideLabelsPass(CardSide::kLicenceBack, labelled),
      DropScrapsBeforeListedValuesPass(CardSide::kLicenceBack),
      DropMarksAroundNumbersPass(CardSide::kLicenceBack),
      {"mend-identity-number", PassOrigin::kAdded, [&text](FieldList& f) { MendIdentityNumber(text, f); }},
      TakeTheOnlyMembersPass(CardSide::kLicenceBack, text),
      // The card prints the zero group with the digit ("0RH+").
      {"zero-group-as-printed", PassOrigin::kAdded,
       [](FieldList& f) {
         if (f.size() <= kBackBloodGroup) return;
         if (std::u16string printed = BloodGroupAsPrinted(f[kBackBloodGroup]); !printed.empty())
           f[kBackBloodGroup] = std::move(printed);
       }},
      // Values the added passes found come in the standing rules' forms too.
      {"values-in-standing-forms", PassOrigin::kAdded,
       [](FieldList& f) {
         if (f.size() < kBackFieldCount) return;
         if (!f[kBackProvinceDistrict].empty())
           f[kBackProvinceDistrict] = ProvinceDistrictForm(f[kBackProvinceDistrict]);
         if (!f[kBackBirthPlaceDate].empty()) f[kBackBirthPlaceDate] = BirthPlaceDateForm(f[kBackBirthPlaceDate]);
       }},
  };
  RunFieldPasses(fieldPasses, fieldList, trace);
  return result;
}

int32_t ReadFrontFields(std::u16string& text, FieldList& fieldList, std::vector<TextPass> passes) {
  PassTrace trace(SchemaOf(CardSide::kLicenceFront));
  std::vector<std::optional<LabelledValue>> labelled;
  passes.push_back({"keep-value-column", PassOrigin::kAdded, [](std::u16string& t) { KeepValueColumn(t); }});
  const std::size_t pageTextLength =
      RunPageTextPasses(text, std::move(passes), CardSide::kLicenceFront, labelled, trace);
  // The page as the labels left it, before the extractor's own preparation
  // drops the lines it does not count.
  std::u16string pageText = text;
  const TextPass frontPasses[] = {
      {"prepare-front-text", PassOrigin::kOriginal, [](std::u16string& t) { PrepareFrontText(t); }},
  };
  RunTextPasses(frontPasses, text, trace);
  std::u16string licenceNumber;
  const int32_t result =
      ExtractLicenceFrontFields(text, SplitterCount(pageTextLength, text), licenceNumber, fieldList, g_aLines);
  TraceExtraction("extract-licence-front-fields", fieldList, trace);
  const FieldPass fieldPasses[] = {
      SpellByKindPass(CardSide::kLicenceFront),
      PreferValuesBesideLabelsPass(CardSide::kLicenceFront, labelled),
      DropScrapsBeforeListedValuesPass(CardSide::kLicenceFront),
      DropMarksAroundNumbersPass(CardSide::kLicenceFront),
      {"fill-values-by-order", PassOrigin::kAdded, [&pageText](FieldList& f) { FillFrontValuesByOrder(pageText, f); }},
      TakeTheOnlyDatePass(CardSide::kLicenceFront, pageText),
      {"place-of-issue-as-printed", PassOrigin::kAdded,
       [&text](FieldList& f) {
         if (f.size() > kFrontPlaceOfIssue) f[kFrontPlaceOfIssue] = PlaceOfIssueAsPrinted(f[kFrontPlaceOfIssue], text);
       }},
  };
  RunFieldPasses(fieldPasses, fieldList, trace);
  g_szLastLicenceNumber = licenceNumber;
  return result;
}

int32_t ReadSide(std::u16string text, FieldList& fieldList, bool front, std::vector<TextPass> leadingPasses) {
  return front ? ReadFrontFields(text, fieldList, std::move(leadingPasses))
               : ReadBackFields(text, fieldList, std::move(leadingPasses));
}

}  // namespace

int32_t ExtractPageFields(const char16_t* pdfPath, FieldList& fieldList, bool front) {
  // The side is the PDF's first page; a front's class area may follow it.
  std::u16string text = ReadPdfPageText(pdfPath, 0).value_or(std::u16string());
  // Lines the engine made of label print or specks would take a value's
  // place among the lines counted from the anchor.
  return ReadSide(std::move(text), fieldList, front,
                  {{"drop-scrap-lines", PassOrigin::kAdded, [](std::u16string& t) { DropScrapLines(t); }}});
}

int32_t ExtractPageTextFields(std::u16string text, FieldList& fieldList, bool front) {
  return ReadSide(std::move(text), fieldList, front, {});
}
