#include "readers/shared/only_date.h"

#include <optional>
#include <string>

#include "readers/shared/field_checks.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

std::optional<std::size_t> OnlyDateField(CardSide side) {
  const SideSchema& schema = SchemaOf(side);
  std::optional<std::size_t> only;
  for (std::size_t i = 0; i < schema.fields.size(); ++i) {
    if (schema.fields[i].kind != ValueKind::kDate) continue;
    if (only) return std::nullopt;
    only = i;
  }
  return only;
}

}  // namespace

void TakeTheOnlyDate(std::u16string_view text, CardSide side, FieldList& fields) {
  const std::optional<std::size_t> field = OnlyDateField(side);
  if (!field || *field >= fields.size() || FitsKind(ValueKind::kDate, fields[*field])) return;
  std::u16string only;
  for (const std::u16string& line : TrimmedLines(text)) {
    const std::optional<FoundDate> date = FindCheckedDate(line);
    if (!date) continue;
    if (!only.empty() && only != date->date) return;
    only = date->date;
  }
  if (!only.empty()) fields[*field] = std::move(only);
}

FieldPass TakeTheOnlyDatePass(CardSide side, const std::u16string& text) {
  return {"take-the-only-date", PassOrigin::kAdded,
          [side, &text](FieldList& fields) { TakeTheOnlyDate(text, side, fields); }};
}
