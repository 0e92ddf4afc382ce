// The text helpers both card readers stand on.
#include <gtest/gtest.h>

#include "readers/citizencard/ocr_pdf_fields.h"
#include "platform/text.h"
#include "readers/shared/text_helpers.h"

namespace {

struct CleanLinesCase {
  const char* name;
  std::u16string text;
  std::size_t n;  // 0 here: the whole text
  int minAlnum;
  FieldList expected;
};
void PrintTo(const CleanLinesCase& c, std::ostream* out) { *out << c.name; }

class SplitCleanLinesTest : public ::testing::TestWithParam<CleanLinesCase> {};

TEST_P(SplitCleanLinesTest, CleansAndKeepsLinesWithEnoughLettersOrDigits) {
  const CleanLinesCase& c = GetParam();
  FieldList lines = {u"left over from an earlier call"};
  SplitCleanLines(c.text, c.n ? c.n : c.text.size(), lines, c.minAlnum);
  EXPECT_EQ(lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCleanLinesTest,
    ::testing::Values(
        CleanLinesCase{"DropsLinesWithTooFewLettersOrDigits", u"7 .\r\nAB1\r\nx\n", 0, 3, {u"AB1"}},
        CleanLinesCase{"QuestionMarkBecomesBlankAndAsciiLettersCapitals", u"ali?veli", 0, 3, {u"ALI VELI"}},
        CleanLinesCase{"TurkishSmallLettersStaySmall", u"şeyma ığdır", 0, 3, {u"şEYMA ığDıR"}},
        CleanLinesCase{"KeepsPunctuationOfValues", u"12.03-1985+A/B,C;D", 0, 3, {u"12.03-1985+A/B C D"}},
        CleanLinesCase{"InvisibleUnitsBecomeBlanks", u"AB\tC\x01\u00A0D", 0, 3, {u"AB C  D"}},
        CleanLinesCase{
            "CodePageMisreadingsBecomeTurkishCapitals", u"\u00DDZM\u00DDR \u00DE\u00D0\u00EE", 0, 3, {u"İZMİR ŞĞL"}},
        CleanLinesCase{"RunsOfLineBreaksMakeNoEmptyLines", u"\r\n\r\nAAA\n\n\r\rBBB\r\n", 0, 3, {u"AAA", u"BBB"}},
        CleanLinesCase{"ReadsOnlyTheFirstNUnits", u"AAA\nBBB\nCCC", 6, 2, {u"AAA", u"BB"}},
        CleanLinesCase{"PaddingOfAShortTextFormsNoLine", u"AAA\r\n", 40, 1, {u"AAA"}},
        CleanLinesCase{"MinimumZeroKeepsBlankLines", u"AAA\n?\n", 0, 0, {u"AAA", u" "}}),
    [](const auto& info) { return info.param.name; });

TEST(SplitTokensTest, SplitsAtRunsOfAnyDelimiterAndAppends) {
  FieldList tokens = {u"kept"};
  SplitTokens(u";; 12 ;34;;  56 ;", 100, u"; ", tokens);
  EXPECT_EQ(tokens, (FieldList{u"kept", u"12", u"34", u"56"}));

  tokens.clear();
  SplitTokens(u"AB CD EF", 4, u" ", tokens);
  EXPECT_EQ(tokens, (FieldList{u"AB", u"C"}));

  tokens.clear();
  SplitTokens(u"    ", 4, u" ", tokens);
  EXPECT_TRUE(tokens.empty());
}

TEST(TrimTest, RemovesBlanksOnOneSideAndLeavesAllBlankValues) {
  struct Case {
    std::u16string value, left, right;
  };
  for (const Case& c : {Case{u"  A B  ", u"A B  ", u"  A B"}, Case{u"AB", u"AB", u"AB"}, Case{u"   ", u"   ", u"   "},
                        Case{u"", u"", u""}, Case{u"\tA ", u"\tA ", u"\tA"}}) {
    std::u16string left = c.value, right = c.value;
    EXPECT_EQ(TrimLeft(left), c.left);
    EXPECT_EQ(TrimRight(right), c.right);
  }
}

TEST(TrimTest, ValueBlanksGoFromBothEndsAndAnAllBlankValueBecomesEmpty) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"  ÇANAKKALE ", u"ÇANAKKALE"}, {u" ÜÇPINAR KÖYÜ", u"ÜÇPINAR KÖYÜ"}, {u"   ", u""}, {u"", u""}, {u"A", u"A"}};
  for (auto [value, expected] : cases) EXPECT_EQ(TrimValueBlanks(value), expected);
}

struct RebuildCase {
  const char* name;
  std::u16string text;
  std::u16string expected;
};
void PrintTo(const RebuildCase& c, std::ostream* out) { *out << c.name; }

class RebuildFrontTextTest : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(RebuildFrontTextTest, GluesSingleCharactersFirstAndDropsLongLines) {
  std::u16string text = GetParam().text;
  EXPECT_EQ(RebuildFrontText(text), GetParam().expected);
  EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RebuildFrontTextTest,
    ::testing::Values(
        RebuildCase{"SingleLettersGoInFront", u"A\r\n   B\r\nTHIRTEEN CHAR\r\nC\r\n", u"ABCTHIRTEEN CHAR\r\n"},
        RebuildCase{"LetterFollowedByBlanksIsOneCharacter", u"X    \nYILMAZ\n", u"XYILMAZ\r\n"},
        RebuildCase{"DropsLinesOf25AndMore", u"123456789012345678901234\n1234567890123456789012345\n",
                    u"123456789012345678901234\r\n"},
        RebuildCase{"LoneLineFeedsBecomeCrLf", u"  ANKARA  \nAYŞE\n\n\nFATMA", u"ANKARA\r\nAYŞE\r\nFATMA\r\n"},
        RebuildCase{"EmptyTextStaysEmpty", u"", u""}),
    [](const auto& info) { return info.param.name; });

TEST(GapScrapTest, OneToThreeRoundLettersOnly) {
  for (const std::u16string word : {u"O", u"Oo", u"oOo"}) EXPECT_TRUE(IsGapScrap(word));
  for (const std::u16string word : {u"", u"OOOO", u"O0", u"ON", u"\u00d6"}) EXPECT_FALSE(IsGapScrap(word));
}

// Lines the engine makes of specks and label print, beside value lines.
TEST(ScrapLinesTest, LinesOfFewSignsOrMostlySmallLettersGo) {
  struct Case {
    std::u16string line;
    bool scrap;
  };
  const Case cases[] = {
      {u"A ,", true},
      {u"\u00bb", true},
      {u"e,", true},
      {u"Tam", true},
      {u"Gc. ik a", true},
      {u"Do\u011fum Yeri", true},
      {u"\u0130PEK", false},
      {u"ABRH* 167", false},
      {u"KARA \u00e7ay", false},
      {u"12", false},
      {u"ab 12", false},
      {u"", true},
      {u"soyad\u0131 ACAR", false},
      {u"Baba ad\u0131 Al\u0130", true},
      {u"BugA.'", true},
      {u"A4", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsScrapLine(c.line), c.scrap) << c.line.size();

  std::u16string text = u"GAZ\u0130ANTEP\r\n e,\n ABRH* 167\nTam";
  EXPECT_EQ(DropScrapLines(text), u"GAZ\u0130ANTEP\r\n ABRH* 167\n");

  // A register number of one digit on its own line, beside the other
  // numbers, is a value; a lone digit elsewhere is a speck.
  std::u16string numbers = u"7\nCAFERA\u011eA\n213\n 120\n  6\nC\u00dcNEYT\n";
  EXPECT_EQ(DropScrapLines(numbers), u"CAFERA\u011eA\n213\n 120\n  6\nC\u00dcNEYT\n");
}

// Label print the vocabulary did not know goes from the lines of values;
// lines of label print alone are left to the scrap-line rules.
TEST(LabelPrintTest, GoesFromValueLinesOnly) {
  const struct {
    std::u16string text;
    std::u16string kept;
  } cases[] = {
      {u"Baha adr İLKER ue ŞERİFE\n", u"İLKER ue ŞERİFE\n"},
      {u"Kan Grubu A Rh * 12\n", u"A Rh * 12\n"},  // two letters may be a damaged "RH"
      {u"Dosum Yan lane ÇINAR 07 08.1990\r\n", u"ÇINAR 07 08.1990\r\n"},
      {u"Cilt 110 Saya 1327\n", u"110 1327\n"},
      {u"Doğum Yeri\nKÖY YEŞİLTEPE\n", u"Doğum Yeri\nKÖY YEŞİLTEPE\n"},
      {u"ADı SOYADı\n", u"ADı SOYADı\n"},  // a capital read small in a value
  };
  for (const auto& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(platform::ToUtf8(RemoveLabelPrintBesideValues(text)), platform::ToUtf8(c.kept));
  }
}

}  // namespace
