#include "readers/shared/field_checks.h"

#include <algorithm>
#include <string>

#include "readers/shared/char_classes.h"

#include "readers/shared/identity_number.h"
#include "readers/shared/place_list.h"
#include "readers/shared/value_checks.h"

namespace {

// A province, a district, or a province followed by one of its districts
// ("RİZE PAZAR"), each spelled as listed.
bool IsListedPlace(std::u16string_view value) {
  if (IsProvince(value) || IsDistrict(value)) return true;
  const auto both = NearestProvinceAndDistrict(value);
  return both && std::u16string(both->province) + u" " + std::u16string(both->district) == value;
}

std::optional<ClosedSet> ClosedSetOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::kMaritalStatus: return ClosedSet::kMaritalStatus;
    case ValueKind::kReligion: return ClosedSet::kReligion;
    case ValueKind::kIssueReason: return ClosedSet::kIssueReason;
    case ValueKind::kBloodGroup: return ClosedSet::kBloodGroup;
    case ValueKind::kLicenceClass: return ClosedSet::kLicenceClass;
    default: return std::nullopt;
  }
}

bool IsWordsOfLetters(std::u16string_view value) {
  return std::any_of(value.begin(), value.end(), IsLetter) &&
         std::all_of(value.begin(), value.end(), [](char16_t c) { return IsLetter(c) || c == u' '; });
}

bool IsSerialShape(std::u16string_view value) {
  return value.size() >= 2 && IsLetter(value[0]) && std::all_of(value.begin() + 1, value.end(), IsDigit);
}

}  // namespace

std::optional<bool> FieldCheck(ValueKind kind, std::u16string_view value) {
  if (value.empty()) return std::nullopt;
  if (const auto set = ClosedSetOf(kind)) return IsClosedSetValue(*set, value);
  switch (kind) {
    case ValueKind::kIdentityNumber: return IsValidIdentityNumber(value);
    case ValueKind::kDate: return CheckedDate(value) == value;
    case ValueKind::kPlaceAndDate: return FindCheckedDate(value).has_value();
    case ValueKind::kNumber: return !CheckedNumber(value, 1, value.size()).empty();
    case ValueKind::kPlace: return IsListedPlace(value);
    default: return std::nullopt;
  }
}

bool FitsKind(ValueKind kind, std::u16string_view value) {
  if (value.empty()) return false;
  if (const std::optional<bool> checked = FieldCheck(kind, value)) return *checked;
  switch (kind) {
    case ValueKind::kName: return IsWordsOfLetters(value);
    case ValueKind::kSerial: return IsSerialShape(value);
    default: return std::any_of(value.begin(), value.end(), IsLetter);
  }
}
