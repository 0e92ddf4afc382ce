// Both identity-card extractors, and the passes added around them (also
// the other sides' labelled values, value passes and line joins), on any
// UTF-16 text: the OCR engine's page text can hold anything.
#include <cstddef>
#include <cstdint>
#include <string>

#include "readers/citizencard/back_fields.h"
#include "readers/citizencard/front_heading.h"
#include "readers/citizencard/front_fields.h"
#include "readers/citizencard/id_front_values_by_order.h"
#include "readers/citizencard/ocr_pdf_fields.h"
#include "readers/shared/labelled_values.h"
#include "readers/shared/only_values.h"
#include "readers/shared/reader_steps.h"
#include "readers/shared/scraps_around_values.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_helpers.h"
#include "readers/shared/value_line_joins.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::WideTextFromBytes(data, size);
  const std::size_t n = fuzz::CountFromBytes(data, size, text.size());

  FieldList fields{u"left over"};
  std::u16string id;
  ExtractFrontFields(text, n, id, fields);
  fuzz::Require(fields.size() == 9, "nine front values");

  std::u16string rebuilt = text;
  RebuildFrontText(rebuilt);
  ExtractFrontFields(rebuilt, rebuilt.size(), id, fields);
  fuzz::Require(fields.size() == 9, "nine front values from the rebuilt text");
  fuzz::Require(!id.empty(), "an identity number or the not-found text");

  ExtractBackFields(text, n, fields);
  fuzz::Require(fields.size() == 12, "twelve back values");
  ExtractBackFields(text, text.size(), fields);
  fuzz::Require(fields.size() == 12, "twelve back values from the whole text");

  // The added passes, on the same text.
  FieldList front(9);
  FillIdFrontValuesByOrder(text, front);
  fuzz::Require(front.size() == 9, "the order fill keeps the list");
  for (CardSide side : {CardSide::kIdFront, CardSide::kIdBack, CardSide::kLicenceFront, CardSide::kLicenceBack}) {
    const auto labelled = ValuesBesideLabels(text, side);
    fuzz::Require(labelled.size() == SchemaOf(side).fields.size(), "a labelled value place per field");
    FieldList sideFields(SchemaOf(side).fields.size());
    PreferValuesBesideLabels(sideFields, labelled, side);
    // The value passes, with the text's lines as the side's values.
    FieldList lines = TrimmedLines(text);
    lines.resize(SchemaOf(side).fields.size());
    const FieldList read = lines;
    DropScrapsBeforeListedValuesPass(side).run(lines);
    DropMarksAroundNumbersPass(side).run(lines);
    TakeTheOnlyDate(text, side, lines);
    TakeTheOnlyMembers(text, side, lines);
    fuzz::Require(lines.size() == read.size(), "the value passes keep the list");
    for (std::size_t i : DisplacedFields(read, lines)) fuzz::Require(i < read.size(), "a displaced field is a field");
  }
  std::u16string dates = text;
  MendLookAlikeDigitsInDates(dates);
  fuzz::Require(dates.size() == text.size(), "look-alike digits are mended in place");
  ShowsFrontHeading(text);
  for (auto join : {JoinRegisterNumberLines, JoinRegistrationToDateLine, JoinParentNameLines,
                    JoinIssuerToBloodGroupLine, JoinIssueReasonLine, JoinBirthPlaceToDateLine}) {
    std::u16string joined = text;
    join(joined);
  }
  return 0;
}
