#include "readers/cardlicence/page_fields.h"

#include "outside/page_text.h"
#include "readers/cardlicence/category_rows.h"
#include "readers/cardlicence/category_table.h"
#include "readers/cardlicence/numbered_fields.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/field_checks.h"
#include "readers/shared/reading_passes.h"
#include "readers/shared/spelling_lexicon.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"

namespace {

CardSide SideOf(bool front) { return front ? CardSide::kCardLicenceFront : CardSide::kCardLicenceBack; }

}  // namespace

FieldList CardLicenceFieldsFromText(std::u16string text, bool front,
                                    const std::optional<std::vector<std::size_t>>& heldRows) {
  const CardSide side = SideOf(front);
  PassTrace trace(SchemaOf(side));
  trace.EngineText(text);
  const TextPass textPasses[] = {
      {"collapse-blank-runs", PassOrigin::kAdded, [](std::u16string& t) { CollapseBlankRuns(t); }},
      {"rejoin-split-years", PassOrigin::kAdded, [](std::u16string& t) { RejoinSplitYears(t); }},
      {"mend-date-marks", PassOrigin::kAdded, [](std::u16string& t) { MendDateMarks(t); }},
  };
  RunTextPasses(textPasses, text, trace);
  FieldList fields = front ? FrontFieldsFromText(text) : BackFieldsFromText(text, heldRows);
  TraceExtraction(front ? "read-by-field-numbers" : "read-category-table", fields, trace);
  const FieldPass fieldPasses[] = {SpellByKindPass(side)};
  RunFieldPasses(fieldPasses, fields, trace);
  return fields;
}

FieldList CardLicenceFieldsFromPdf(const char16_t* pdfPath, bool front, const std::u16string& workingTiff) {
  std::u16string text = pdfPath != nullptr ? ReadPdfText(pdfPath) : std::u16string();
  if (front) return CardLicenceFieldsFromText(std::move(text), true);
  return CardLicenceFieldsFromText(std::move(text), false, HeldRowsOnImage(workingTiff));
}

int FittingFields(const FieldList& fields, bool front) {
  const SideSchema& schema = SchemaOf(SideOf(front));
  int count = 0;
  for (std::size_t i = 0; i < fields.size() && i < schema.fields.size(); ++i)
    count += FitsKind(schema.fields[i].kind, fields[i]) ? 1 : 0;
  return count;
}
