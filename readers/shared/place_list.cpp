#include "readers/shared/place_list.h"

#include <algorithm>
#include <vector>

#include "readers/shared/place_tables.h"
#include "readers/shared/text_helpers.h"
#include "readers/shared/word_matching.h"

namespace {

const Province* FindProvince(std::u16string_view name) {
  const auto provinces = Provinces();
  const auto found =
      std::find_if(provinces.begin(), provinces.end(), [&](const Province& province) { return province.name == name; });
  return found == provinces.end() ? nullptr : &*found;
}

// Built once, on first use; the static's initialisation is thread-safe.
const std::vector<std::u16string_view>& ProvinceNames() {
  static const std::vector<std::u16string_view> names = [] {
    std::vector<std::u16string_view> made;
    for (const Province& province : Provinces()) made.push_back(province.name);
    return made;
  }();
  return names;
}

const std::vector<std::u16string_view>& AllDistricts() {
  static const std::vector<std::u16string_view> districts = [] {
    std::vector<std::u16string_view> made;
    for (const Province& province : Provinces())
      made.insert(made.end(), province.districts.begin(), province.districts.end());
    std::sort(made.begin(), made.end());
    made.erase(std::unique(made.begin(), made.end()), made.end());
    return made;
  }();
  return districts;
}

}  // namespace

bool IsProvince(std::u16string_view name) { return FindProvince(name) != nullptr; }

bool IsDistrictOf(std::u16string_view province, std::u16string_view district) {
  const Province* found = FindProvince(province);
  return found && std::find(found->districts.begin(), found->districts.end(), district) != found->districts.end();
}

bool IsDistrict(std::u16string_view name) {
  return std::binary_search(AllDistricts().begin(), AllDistricts().end(), name);
}

std::u16string_view OnlyProvinceStartingWith(std::u16string_view start) {
  std::u16string_view only;
  for (std::u16string_view name : ProvinceNames()) {
    if (!name.starts_with(start)) continue;
    if (!only.empty()) return {};
    only = name;
  }
  return only;
}

bool StartsSomeProvince(std::u16string_view start) {
  const auto names = ProvinceNames();
  return !start.empty() &&
         std::any_of(names.begin(), names.end(), [start](std::u16string_view name) { return name.starts_with(start); });
}

std::u16string_view NearestProvince(std::u16string_view read) { return OnlyNearWord(read, ProvinceNames()); }

std::u16string_view NearestDistrictOf(std::u16string_view province, std::u16string_view read) {
  const Province* found = FindProvince(province);
  return found ? OnlyNearWord(read, found->districts) : std::u16string_view();
}

std::u16string_view NearestDistrict(std::u16string_view read) { return OnlyNearWord(read, AllDistricts()); }

std::optional<ProvinceAndDistrict> NearestProvinceAndDistrict(std::u16string_view read) {
  const FieldList words = WordsOf(read);
  if (words.size() < 2) return std::nullopt;
  const std::u16string_view province = NearestProvince(words[0]);
  if (province.empty()) return std::nullopt;
  const std::u16string_view listedDistrict = NearestDistrictOf(province, JoinWords(words.begin() + 1, words.end()));
  if (listedDistrict.empty()) return std::nullopt;
  return ProvinceAndDistrict{province, listedDistrict};
}
