#include "readers/shared/only_values.h"

#include <optional>
#include <string>

#include "readers/shared/field_checks.h"
#include "readers/shared/spelling_lexicon.h"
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

namespace {

// The reason of issue is left out: its words ("KAYIT", "NÜFUS") are label
// words too.
bool IsWordSetKind(ValueKind kind) {
  return kind == ValueKind::kMaritalStatus || kind == ValueKind::kReligion || kind == ValueKind::kBloodGroup;
}

// The one member of `kind`'s set among the words of `text`, or empty.
std::u16string OnlyMember(std::u16string_view text, ValueKind kind) {
  std::u16string only;
  for (const std::u16string& line : TrimmedLines(text)) {
    for (const std::u16string& word : WordsOf(line)) {
      std::u16string member = SpelledValueOfKind(word, kind);
      if (kind == ValueKind::kBloodGroup) {
        if (std::u16string printed = BloodGroupAsPrinted(member); !printed.empty()) member = std::move(printed);
      }
      if (!FitsKind(kind, member)) continue;
      if (!only.empty() && only != member) return {};
      only = std::move(member);
    }
  }
  return only;
}

}  // namespace

void TakeTheOnlyMembers(std::u16string_view text, CardSide side, FieldList& fields) {
  const SideSchema& schema = SchemaOf(side);
  for (std::size_t i = 0; i < fields.size() && i < schema.fields.size(); ++i) {
    const ValueKind kind = schema.fields[i].kind;
    if (!IsWordSetKind(kind) || FitsKind(kind, fields[i])) continue;
    if (std::u16string member = OnlyMember(text, kind); !member.empty()) fields[i] = std::move(member);
  }
}

FieldPass TakeTheOnlyMembersPass(CardSide side, const std::u16string& text) {
  return {"take-the-only-members", PassOrigin::kAdded,
          [side, &text](FieldList& fields) { TakeTheOnlyMembers(text, side, fields); }};
}
