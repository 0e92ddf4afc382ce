#pragma once
// Provinces and districts checked against the official list (place_tables.h),
// and a misread place mended only when exactly one listed place is near.
// Names are compared as the cards print them: capitals, Turkish letters
// with their marks ("KIRŞEHİR", "19 MAYIS").
#include <optional>
#include <string_view>

/// True when `name` is one of the 81 provinces, spelled exactly.
bool IsProvince(std::u16string_view name);

/// True when `district` is a district of the listed province `province`
/// (both spelled exactly). "MERKEZ" is a district of the provinces whose
/// centre has no name of its own.
bool IsDistrictOf(std::u16string_view province, std::u16string_view district);

/// True when `name` is a district of any province.
bool IsDistrict(std::u16string_view name);

/// The one province whose name starts with `start` ("GİR" for "GİRESUN");
/// empty when none does, or more than one.
std::u16string_view OnlyProvinceStartingWith(std::u16string_view start);

/// True when some province's name starts with `start` (not empty).
bool StartsSomeProvince(std::u16string_view start);

/// The province a read name stands for, by OnlyNearWord (word_matching.h):
/// the name itself, or the one province near it once Turkish marks are
/// dropped and a letter or two may differ. Empty when none is, or more
/// than one.
std::u16string_view NearestProvince(std::u16string_view read);

/// The same among the districts of the listed province `province`; empty
/// when the province is not listed exactly.
std::u16string_view NearestDistrictOf(std::u16string_view province, std::u16string_view read);

/// The same among the districts of all provinces, for a district read
/// without its province; a name that several provinces share counts once.
std::u16string_view NearestDistrict(std::u16string_view read);

/// A province and one of its districts.
struct ProvinceAndDistrict {
  std::u16string_view province;
  std::u16string_view district;
};

/// The province and district that a read value of both stands for, as the
/// licence prints its place of issue ("RİZE PAZAR", "ANKARA GOLBASI"): the
/// first word by NearestProvince, the words after it (joined by single
/// blanks, "SAMSUN 19 MAYIS") by NearestDistrictOf that province. Nothing
/// when the value has fewer than two words or either part has no one near
/// name.
std::optional<ProvinceAndDistrict> NearestProvinceAndDistrict(std::u16string_view read);
