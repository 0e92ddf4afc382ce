#include "readers/cardread/zone_agreement.h"

#include <algorithm>
#include <utility>

#include "platform/path_split.h"
#include "platform/text.h"
#include "readers/shared/chip_card_values.h"

namespace {

const std::pair<std::string_view, ChipCardField> kFieldsByKey[] = {
    {"id_number", ChipCardField::IdentityNumber},
    {"surname", ChipCardField::Surname},
    {"given_names", ChipCardField::GivenNames},
    {"date_of_birth", ChipCardField::BirthDate},
    {"sex", ChipCardField::Sex},
    {"document_number", ChipCardField::DocumentNumber},
    {"expiry_date", ChipCardField::ExpiryDate},
    {"nationality", ChipCardField::Nationality},
    {"mother_name", ChipCardField::MotherName},
    {"father_name", ChipCardField::FatherName},
    {"issued_by", ChipCardField::IssuedBy},
};

std::optional<ChipCardField> ChipFieldOf(std::string_view key) {
  for (const auto& [fieldKey, field] : kFieldsByKey)
    if (fieldKey == key) return field;
  return std::nullopt;
}

std::u16string ValueOf(const std::vector<CardField>& fields, std::string_view key) {
  const auto field = std::find_if(fields.begin(), fields.end(), [&](const CardField& f) { return f.key == key; });
  return field == fields.end() ? std::u16string() : field->value;
}

// The stem without its side letter names the card both sides belong to.
std::string CardOf(const std::string& utf8Path) {
  std::u16string stem = platform::SplitPathParts(platform::FromUtf8(utf8Path)).name;
  if (!stem.empty() && (stem.back() == u'F' || stem.back() == u'B')) stem.pop_back();
  return platform::ToUtf8(stem);
}

void MarkFields(std::vector<CardField>& fields, const MachineReadableZone& zone) {
  for (CardField& field : fields) {
    if (const std::optional<ChipCardField> chipField = ChipFieldOf(field.key))
      field.zone = CompareWithZone(*chipField, field.value, zone);
  }
}

}  // namespace

std::optional<MachineReadableZone> ZoneOfBackFields(const std::vector<CardField>& fields) {
  if (ValueOf(fields, "zone_status") != kZoneValid) return std::nullopt;
  MachineReadableZone zone = ReadMachineReadableZone(ValueOf(fields, "zone_line_1") + u"\n" +
                                                     ValueOf(fields, "zone_line_2") + u"\n" +
                                                     ValueOf(fields, "zone_line_3"));
  if (!zone.valid) return std::nullopt;
  return zone;
}

void ZoneBook::Mark(CardReport& report) {
  if (!report.kind || report.kind->back != CardSide::kChipBack) return;
  if (!report.front) {
    report.zone = ZoneOfBackFields(report.fields);
    if (!report.zone && !report.fields.empty()) report.zone = MachineReadableZone{};  // failed its checks
    zones_[CardOf(report.file)] = report.zone;
  }
  const auto noted = zones_.find(CardOf(report.file));
  const bool known = noted != zones_.end() && noted->second;
  MarkFields(report.fields, known ? *noted->second : MachineReadableZone{});
}
