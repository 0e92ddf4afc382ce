// The result-file codec: what the readers write is what the launcher,
// cardread and the benchmark read back, and foreign files are taken apart
// the same way everywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "readers/shared/card_sides.h"
#include "readers/shared/result_file.h"
#include "tests/support/test_support.h"

namespace {

TEST(ResultFileTest, EncodesEveryFieldUnderItsLabelAsUtf16LeWithMarkAndCrLf) {
  const std::vector<std::u16string> values = {u"A07", u"123456", u"10000000146", u"ŞAHİN",     u"",
                                              u"ALİ", u"AYŞE",   u"İZMİR",       u"01.02.1980"};
  const std::string bytes = EncodeResultFile(SchemaOf(CardSide::kIdFront), values);
  ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));
  EXPECT_EQ(platform::FromUtf16LeBytes(std::string_view(bytes).substr(2)).substr(0, 26),
            u"SERİ / A07\r\nNO. / 123456\r\n");
  EXPECT_TRUE(bytes.ends_with(std::string("\r\0\n\0", 4)));

  const auto lines = ParseResultFile(bytes);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ((*lines)[i].label, SchemaOf(CardSide::kIdFront).fields[i].label);
    EXPECT_EQ((*lines)[i].value, values[i]);
  }
  EXPECT_EQ(ResultValue(*lines, u"ADI"), u"");
  EXPECT_EQ(ResultValue(*lines, u"ANA ADI"), u"AYŞE");
  EXPECT_FALSE(ResultValue(*lines, u"KAN GRUBU"));
}

TEST(ResultFileTest, EncodesOnlyAsManyValuesAsTheSchemaHasLabels) {
  const std::vector<std::u16string> values(20, u"X");
  const auto lines = ParseResultFile(EncodeResultFile(SchemaOf(CardSide::kLicenceBack), values));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), SchemaOf(CardSide::kLicenceBack).fields.size());
}

TEST(ResultFileTest, ForeignLinesAreSplitAtAnyLineEndAndAtTheFirstSeparator) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> lines;
  };
  for (const Case& c :
       {Case{u"A\r\nB\rC\nD", {u"A", u"B", u"C", u"D"}}, Case{u"A\r\n\r\nB\r\n", {u"A", u"", u"B"}}, Case{u"", {}}}) {
    EXPECT_EQ(SplitAtLineEnds(c.text), c.lines);
  }
  EXPECT_EQ(SplitResultLine(u"DOĞUM YERİ-TARİHİ / İZMİR / 01.02.1980").value, u"İZMİR / 01.02.1980");
  EXPECT_EQ(SplitResultLine(u"ODD").label, u"ODD");
  EXPECT_EQ(SplitResultLine(u"ADI / ").value, u"");
}

TEST(ResultFileTest, WithoutTheMarkOrTheFileThereIsNoResult) {
  EXPECT_FALSE(ParseResultFile("SERI / A07\r\n"));
  EXPECT_FALSE(ParseResultFile(""));
  EXPECT_TRUE(ParseResultFile("\xFF\xFE") && ParseResultFile("\xFF\xFE")->empty());

  test_support::ScopedTempFolder folder;
  EXPECT_FALSE(ReadResultFile(folder.Join("missing.txt")));
  const std::string path = folder.Join("r.txt");
  test_support::WriteBytes(path, test_support::Utf16LeWithBom(u"SERİ / A07\r\nADI / AYŞE\r\n"));
  EXPECT_EQ(ReadResultFileAsUtf8(path), (std::vector<std::string>{"SERİ / A07", "ADI / AYŞE"}));
}

TEST(CardSidesTest, EverySideHasUniqueKeysAndLabelsAndHandOffMatchesItsLabels) {
  for (CardSide side : {CardSide::kIdFront, CardSide::kIdBack, CardSide::kLicenceFront, CardSide::kLicenceBack,
                        CardSide::kCardLicenceFront, CardSide::kCardLicenceBack}) {
    const SideSchema& schema = SchemaOf(side);
    SCOPED_TRACE(std::string(schema.name));
    EXPECT_EQ(schema.side, side);
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
      for (std::size_t j = i + 1; j < schema.fields.size(); ++j) {
        EXPECT_NE(schema.fields[i].key, schema.fields[j].key);
        EXPECT_NE(schema.fields[i].label, schema.fields[j].label);
      }
    }
    // Each hand-off line must find some label of its side.
    for (std::u16string_view match : schema.handOffMatches) {
      bool found = false;
      for (const FieldSpec& field : schema.fields) {
        found = found || (std::u16string(field.label) + u" / ").find(match) != std::u16string::npos;
      }
      EXPECT_TRUE(found) << platform::ToUtf8(match);
    }
  }
  EXPECT_EQ(SchemaOf(CardSide::kIdFront).fields.size(), std::size_t{kIdFrontFieldCount});
  EXPECT_EQ(SchemaOf(CardSide::kIdBack).fields.size(), std::size_t{kIdBackFieldCount});
  EXPECT_EQ(SchemaOf(CardSide::kLicenceFront).fields.size(), std::size_t{kFrontFieldCount} + 1);
  EXPECT_EQ(SchemaOf(CardSide::kLicenceBack).fields.size(), std::size_t{kBackFieldCount});
  EXPECT_EQ(SchemaOf(CardSide::kCardLicenceFront).fields.size(), std::size_t{kCardFrontFieldCount});
  EXPECT_EQ(SchemaOf(CardSide::kCardLicenceBack).fields.size(), kCardBackFieldCount);
}

}  // namespace
