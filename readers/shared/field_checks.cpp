#include "readers/shared/field_checks.h"

#include <algorithm>
#include <string>

#include "readers/shared/char_classes.h"
#include "readers/shared/chip_card_values.h"
#include "readers/shared/identity_number.h"
#include "readers/shared/licence_categories.h"
#include "readers/shared/neighbourhood_list.h"
#include "readers/shared/place_list.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/value_checks.h"

namespace {

// A province followed by one of its districts, each spelled as listed,
// with a blank, a hyphen or a slash between them ("RİZE PAZAR",
// "KIRŞEHİR-KAMAN", "İSTANBUL / KADIKÖY"); the province may be cut short to
// the first letters of exactly one province ("GİR/TİREBOLU").
bool IsListedProvinceAndDistrict(std::u16string_view value) {
  const std::size_t mark = value.find_first_of(u"-/");
  if (mark == std::u16string_view::npos) {
    const auto both = NearestProvinceAndDistrict(value);
    return both && std::u16string(both->province) + u" " + std::u16string(both->district) == value;
  }
  std::u16string province(value.substr(0, mark)), district(value.substr(mark + 1));
  TrimValueBlanks(province);
  TrimValueBlanks(district);
  if (IsProvince(province)) return IsDistrictOf(province, district);
  const std::u16string_view only = OnlyProvinceStartingWith(province);
  return province.size() >= 3 && !only.empty() && IsDistrictOf(only, district);
}

// A province, a district, or a province with one of its districts.
bool IsListedPlace(std::u16string_view value) {
  return IsProvince(value) || IsDistrict(value) || IsListedProvinceAndDistrict(value);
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

// The cards print names in capitals; the engine reads a capital as a small
// letter now and then ("ADı"), but a word of mostly small letters is label
// print ("Surarne").
bool IsNameShape(std::u16string_view value) {
  if (!IsWordsOfLetters(value)) return false;
  for (const std::u16string& word : WordsOf(value)) {
    // No Turkish given name or surname is a single letter; a lone letter is
    // a scrap of print.
    if (word.size() < 2) return false;
    const auto small = std::count_if(word.begin(), word.end(), IsSmallLetter);
    if (small * 2 >= static_cast<std::ptrdiff_t>(word.size())) return false;
  }
  return true;
}

bool IsSerialShape(std::u16string_view value) {
  return value.size() >= 2 && IsLetter(value[0]) && std::all_of(value.begin() + 1, value.end(), IsDigit);
}

}  // namespace

std::optional<bool> FieldCheck(ValueKind kind, std::u16string_view value) {
  // The result files end some values with a blank ("ÇORUM İSKİLİP ").
  while (!value.empty() && value.back() == u' ') value.remove_suffix(1);
  while (!value.empty() && value.front() == u' ') value.remove_prefix(1);
  if (value.empty()) return std::nullopt;
  if (const auto set = ClosedSetOf(kind)) return IsClosedSetValue(*set, value);
  switch (kind) {
    case ValueKind::kIdentityNumber: return IsValidIdentityNumber(value);
    case ValueKind::kDate: return CheckedDate(value) == value;
    case ValueKind::kPlaceAndDate: return FindCheckedDate(value).has_value();
    case ValueKind::kNumber: return !CheckedNumber(value, 1, value.size()).empty();
    case ValueKind::kPlace: return IsListedPlace(value);
    case ValueKind::kNeighbourhood: return IsListedNeighbourhood(value);
    case ValueKind::kLicenceCategories: return IsCategoryList(value);
    case ValueKind::kCategoryDates: return IsCategoryRow(value);
    case ValueKind::kSex: return IsPrintedSex(value);
    case ValueKind::kDocumentNumber: return IsDocumentNumber(value);
    case ValueKind::kNationality: return IsPrintedNationality(value);
    case ValueKind::kZoneLine: return IsZoneLine(value);
    case ValueKind::kZoneStatus: return IsZoneStatus(value);
    default: return std::nullopt;
  }
}

bool FitsKind(ValueKind kind, std::u16string_view value) {
  if (value.find_first_not_of(u' ') == std::u16string_view::npos) return false;
  if (const std::optional<bool> checked = FieldCheck(kind, value)) return *checked;
  switch (kind) {
    case ValueKind::kName: return IsNameShape(value);
    case ValueKind::kSerial: return IsSerialShape(value);
    default: return std::any_of(value.begin(), value.end(), IsLetter);
  }
}
