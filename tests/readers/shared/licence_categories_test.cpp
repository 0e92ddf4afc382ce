// The card-format licence's categories and the checks of the values that
// name them, as cardread reports them per field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/shared/field_checks.h"
#include "readers/shared/licence_categories.h"

namespace {

struct CheckCase {
  ValueKind kind;
  std::u16string value;
  bool passes;
};

TEST(LicenceCategories, ListsAndRowsPassTheirChecks) {
  const std::vector<CheckCase> cases = {
      {ValueKind::kLicenceCategories, u"B", true},
      {ValueKind::kLicenceCategories, u"M A1 B BE C1 C1E", true},
      {ValueKind::kLicenceCategories, u"BE B", false},  // out of the table's order
      {ValueKind::kLicenceCategories, u"B B", false},
      {ValueKind::kLicenceCategories, u"B  BE", false},  // one blank between
      {ValueKind::kLicenceCategories, u"AM", false},     // not on the Turkish card
      {ValueKind::kLicenceCategories, u"B1E", false},
      {ValueKind::kCategoryDates, u"04.09.2020 24.06.2032", true},
      {ValueKind::kCategoryDates, u"04.09.2020 24.06.2032 01 78", true},
      {ValueKind::kCategoryDates, u"04.09.2020 24.06.2032 01.06", true},
      {ValueKind::kCategoryDates, u"24.06.2032 04.09.2020", false},  // expiry before issue
      {ValueKind::kCategoryDates, u"04.09.2020", false},
      {ValueKind::kCategoryDates, u"04.09.2020 31.02.2032", false},
      {ValueKind::kCategoryDates, u"04.09.2020 24.06.2032 1", false},
      {ValueKind::kCategoryDates, u"04.09.2020 24.06.2032 O1", false},
      {ValueKind::kCategoryDates, u"4.09.2020 24.06.2032", false},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(FieldCheck(c.kind, c.value), std::optional<bool>(c.passes))
        << std::string(c.value.begin(), c.value.end());
  }
  EXPECT_EQ(FieldCheck(ValueKind::kCategoryDates, u""), std::nullopt) << "a category not held";
}

TEST(LicenceCategories, ReadWordsAsPrinted) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"B", u"B"},     {u"c1", u"C1"}, {u"Cl", u"C1"}, {u"DIE", u"D1E"}, {u"8E", u"BE"},
      {u"A|", u"A1"},   {u"BC", u""},   {u"H", u""},    {u"1", u""},      {u"", u""},
  };
  for (const auto& [word, name] : cases)
    EXPECT_EQ(CategoryAsPrinted(word), name) << std::string(word.begin(), word.end());
  EXPECT_EQ(CardLicenceCategories().size(), 17u);
  EXPECT_EQ(CardLicenceCategoryRow(u"M"), std::optional<std::size_t>(0));
  EXPECT_EQ(CardLicenceCategoryRow(u"G"), std::optional<std::size_t>(16));
  EXPECT_LT(DateInCalendarOrder(u"31.12.2019"), DateInCalendarOrder(u"01.01.2020"));
}

}  // namespace
