// Scraps around a listed value go; a value's own words, and a value that
// passes its list, stay.
#include "readers/shared/scraps_around_values.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

struct ScrapCase {
  CardSide side;
  std::size_t field;
  std::u16string read;
  std::u16string kept;
};

TEST(ScrapsAroundValuesTest, DropsScrapsBeforeListedValuesOnly) {
  const ScrapCase cases[] = {
      {CardSide::kLicenceBack, kBackProvinceDistrict, u"ILLIKM ŞANLIURFA SİVEREK ", u"ŞANLIURFA SİVEREK"},
      {CardSide::kLicenceBack, kBackBirthPlaceDate, u"IIğENIEPAMUKKALE-14.02.1952", u"PAMUKKALE-14.02.1952"},
      {CardSide::kLicenceBack, kBackNeighbourhood, u"WE KOL HÜRRİYET", u"HÜRRİYET"},
      {CardSide::kIdBack, kIdBackNeighbourhood, u".KOY İNÖNÜ", u"İNÖNÜ"},
      {CardSide::kLicenceBack, kBackProvinceDistrict, u"BURSA GEMLİK Mk ", u"BURSA GEMLİK"},  // a stamp's edge
      // A value's own words: a district before its province, a province cut
      // short, a listed value.
      {CardSide::kLicenceBack, kBackProvinceDistrict, u"KONAK İZMİR ", u"KONAK İZMİR "},
      {CardSide::kLicenceFront, kFrontPlaceOfIssue, u"ÇAN/EZİNE", u"ÇAN/EZİNE"},
      {CardSide::kLicenceFront, kFrontPlaceOfIssue, u"DENİZLİ PAMUKKALE", u"DENİZLİ PAMUKKALE"},
      // Province and district run together keep both, not the district alone.
      {CardSide::kLicenceFront, kFrontPlaceOfIssue, u"aiANKARAALTINDAĞ", u"ANKARAALTINDAĞ"},
      {CardSide::kLicenceBack, kBackProvinceDistrict, u"İSTANBUL EYÜP ", u"İSTANBUL EYÜP "},  // since renamed
      {CardSide::kIdBack, kIdBackNeighbourhood, u"GÖKÇEDERE KÖYÜ", u"GÖKÇEDERE KÖYÜ"},
      // A name run together with no mark is no scrap ("ESKİ" + "KALE").
      {CardSide::kIdFront, kIdFrontBirthplace, u"ESKİKALE", u"ESKİKALE"},
      // Scraps with no listed value after them stay for the clerk to see.
      {CardSide::kLicenceBack, kBackBirthPlaceDate, u"-TARIHI8EYŞEHİR-17.08.1961", u"-TARIHI8EYŞEHİR-17.08.1961"},
  };
  for (const ScrapCase& c : cases) {
    FieldList fields(SchemaOf(c.side).fields.size());
    fields[c.field] = c.read;
    DropScrapsBeforeListedValuesPass(c.side).run(fields);
    EXPECT_EQ(fields[c.field], c.kept) << platform::ToUtf8(c.read);
  }
}

TEST(ScrapsAroundValuesTest, NumbersLoseTheMarksAroundThemOnly) {
  const struct {
    std::u16string read;
    std::u16string kept;
  } cases[] = {
      {u"-298", u"298"}, {u"1318.", u"1318"}, {u": 07", u"07"},
      {u"5 ©", u"5 ©"},      // a mark for a lost digit: no number to keep
      {u"12a.", u"12a."},    // a letter is no mark
      {u"863 ", u"863 "},    // a blank the standing rules leave
  };
  for (const auto& c : cases) {
    FieldList fields(kBackFieldCount);
    fields[kBackVolume] = c.read;
    DropMarksAroundNumbersPass(CardSide::kLicenceBack).run(fields);
    EXPECT_EQ(fields[kBackVolume], c.kept) << platform::ToUtf8(c.read);
  }
}

}  // namespace
