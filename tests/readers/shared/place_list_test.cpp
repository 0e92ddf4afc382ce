// The official place list and the lookups that check and mend read places.
#include "readers/shared/place_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "readers/shared/place_tables.h"

namespace {

TEST(PlaceTablesTest, EightyOneProvincesByPlateNumberEachWithDistricts) {
  const auto provinces = Provinces();
  ASSERT_EQ(provinces.size(), 81u);
  std::size_t districts = 0;
  for (std::size_t i = 0; i < provinces.size(); ++i) {
    EXPECT_EQ(provinces[i].plateNumber, static_cast<int>(i + 1));
    EXPECT_FALSE(provinces[i].districts.empty());
    districts += provinces[i].districts.size();
  }
  EXPECT_GT(districts, 900u);
  EXPECT_EQ(provinces[33].name, u"İSTANBUL");
  EXPECT_EQ(provinces[33].districts.size(), 39u);
}

TEST(PlaceTablesTest, NamesAreInCapitalsWithTurkishLetters) {
  auto inCapitals = [](std::u16string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char16_t c) {
      return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' ||
             std::u16string_view(u"ÇĞİÖŞÜ").find(c) != std::u16string_view::npos;
    });
  };
  for (const Province& province : Provinces()) {
    EXPECT_TRUE(inCapitals(province.name));
    for (std::u16string_view district : province.districts) EXPECT_TRUE(inCapitals(district));
  }
}

TEST(PlaceListTest, ProvincesAndTheirDistrictsAsPrinted) {
  struct Case {
    std::u16string province, district;
    bool province_listed, district_of_it;
  } cases[] = {
      {u"ANKARA", u"GÖLBAŞI", true, true},  // a name two provinces share
      {u"ADIYAMAN", u"GÖLBAŞI", true, true}, {u"RİZE", u"PAZAR", true, true},
      {u"KIRŞEHİR", u"MUCUR", true, true},   {u"SAMSUN", u"19 MAYIS", true, true},
      {u"BİLECİK", u"MERKEZ", true, true},                                         // a centre without a name of its own
      {u"İSTANBUL", u"MERKEZ", true, false}, {u"İZMİR", u"GÖLBAŞI", true, false},  // a district, but of other provinces
      {u"ISTANBUL", u"ŞİŞLİ", false, false},                                       // lost mark: no exact match
      {u"istanbul", u"ŞİŞLİ", false, false}, {u"", u"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.district.begin(), c.district.end()));
    EXPECT_EQ(IsProvince(c.province), c.province_listed);
    EXPECT_EQ(IsDistrictOf(c.province, c.district), c.district_of_it);
  }
  EXPECT_TRUE(IsDistrict(u"KUŞADASI"));
  EXPECT_FALSE(IsDistrict(u"KUSADASI"));
  EXPECT_FALSE(IsDistrict(u"ANKARA"));
}

TEST(PlaceListTest, ReadProvinceMendedOnlyWhenOneIsNear) {
  struct Case {
    std::u16string read, expected;
  } cases[] = {
      {u"KIRŞEHİR", u"KIRŞEHİR"},
      {u"KIRSEHIR", u"KIRŞEHİR"},            // marks lost
      {u"kırşehir", u"KIRŞEHİR"},            // small letters
      {u"MUS", u"MUŞ"},                      // short, but its folded form is one province's
      {u"ANKRA", u"ANKARA"},                 // a letter lost
      {u"AFYONKARHSAR", u"AFYONKARAHİSAR"},  // two letters lost from a long name
      {u"ESKSEHR", u""},                     // two lost from a name of seven
      {u"NKARA", u"ANKARA"},
      {u"VAM", u""},    // short words are never mended by an edit
      {u"ARDIN", u""},  // AYDIN or MARDİN
      {u"IZDIR", u""},  // İZMİR or IĞDIR
      {u"BURSAX", u"BURSA"},
      {u"ZEYNEP", u""},
      {u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NearestProvince(c.read), c.expected) << std::string(c.read.begin(), c.read.end());
}

TEST(PlaceListTest, ReadDistrictMendedWithinItsProvinceOrAnyProvince) {
  struct Case {
    std::u16string province, read, within_province, anywhere;
  } cases[] = {
      {u"ANKARA", u"GOLBASI", u"GÖLBAŞI", u"GÖLBAŞI"},  // shared by two provinces, still one name
      {u"AYDIN", u"KUSADASI", u"KUŞADASI", u"KUŞADASI"},
      {u"ANKARA", u"CANKAYA", u"ÇANKAYA", u"ÇANKAYA"},
      {u"RİZE", u"PAZAR", u"PAZAR", u"PAZAR"},
      {u"KASTAMONU", u"ALANA", u"ABANA", u""},  // ABANA, ALACA and ALANYA are all one edit away
      {u"İZMİR", u"GÖLBAŞI", u"", u"GÖLBAŞI"},  // no district of İZMİR
      {u"ISTANBUL", u"SISLI", u"", u"ŞİŞLİ"},   // the province must be listed exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.read.begin(), c.read.end()));
    EXPECT_EQ(NearestDistrictOf(c.province, c.read), c.within_province);
    EXPECT_EQ(NearestDistrict(c.read), c.anywhere);
  }
}

TEST(PlaceListTest, ProvinceAndDistrictReadAsOneValue) {
  struct Case {
    std::u16string read, province, district;  // both empty: nothing
  } cases[] = {
      {u"RİZE PAZAR", u"RİZE", u"PAZAR"},
      {u"ANKARA  GOLBASI ", u"ANKARA", u"GÖLBAŞI"},
      {u"SAMSUN 19 MAYIS", u"SAMSUN", u"19 MAYIS"},
      {u"KIRSEHIR MUCUR", u"KIRŞEHİR", u"MUCUR"},
      {u"TOKAT PAZAR", u"TOKAT", u"PAZAR"},  // the same district name, another province
      {u"İZMİR PAZAR", u"", u""},            // no district of that province
      {u"RİZE/PAZAR", u"", u""},             // one word
      {u"PAZAR RİZE", u"", u""},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.read.begin(), c.read.end()));
    const auto found = NearestProvinceAndDistrict(c.read);
    ASSERT_EQ(found.has_value(), !c.province.empty());
    if (!found) continue;
    EXPECT_EQ(found->province, c.province);
    EXPECT_EQ(found->district, c.district);
  }
}

}  // namespace
