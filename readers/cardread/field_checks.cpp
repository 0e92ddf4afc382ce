#include "readers/cardread/field_checks.h"

#include <string>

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
