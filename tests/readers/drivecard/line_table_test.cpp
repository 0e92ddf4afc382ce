// Page text preparation: line kinds, the two repairs and the line table.
#include "readers/drivecard/line_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> TableLines(const std::u16string& prepared) {
  std::vector<std::u16string> lines;
  for (const LineInfo& line : g_aLines) lines.emplace_back(LineText(prepared, line));
  return lines;
}

TEST(ClassifyLine, SortsByShareOfDigits) {
  struct Case {
    std::u16string line;
    int32_t kind;
    float ratio;
  };
  const Case cases[] = {
      {u"12.05.2008", kNumberLine, 0.0f},  // no other characters: no ratio
      {u"ANKARA 06", kTextLine, 2.0f / 6.0f},
      {u"A 123", kNumberLine, 3.0f},
      {u"AB1", kTextLine, 0.5f},
      {u"", kTextLine, 0.0f},
  };
  for (const Case& c : cases) {
    float ratio = -1.0f;
    EXPECT_EQ(ClassifyLine(c.line, ratio), c.kind);
    EXPECT_FLOAT_EQ(ratio, c.ratio);
  }
}

TEST(RepairLines, MapsConfusedCharactersByKind) {
  struct Case {
    std::u16string read;
    std::u16string repaired;
  };
  const Case numberCases[] = {
      {u"123456 (0)", u"123456 (B)"},
      {u"12 (789)", u"12 (789)"},
      {u"0)12", u"B)12"},  // nothing before the first character
      {u"(5", u"(B"},      // nothing after the last one
      {u"o6O", u"66O"},
      {u"A1Il\u0130i,L", u"411111.."},
      {u"fDG", u"600"},
      // words of plain letters beside the numbers stay as read
      {u"KIRŞEHİR-16.11.I95l", u"KIRŞEHİR-16.11.1951"},
      {u"ARH+ 43S8 KODA ODA", u"ARH+ 43S8 KODA O04"},
  };
  for (const Case& c : numberCases) {
    std::u16string line = c.read;
    RepairNumberLine(line);
    EXPECT_EQ(line, c.repaired);
  }
  const Case textCases[] = {
      {u"2ONGULDAK", u"ZONGULDAK"},
      {u"3URSA", u"BURSA"},
      {u"O'NE\"IL", u"O NE IL"},
      // numbers beside the words keep their digits
      {u"ABRH+ 35 2ONGULDAK/3URSA", u"ABRH+ 35 ZONGULDAK/BURSA"},
      {u"ALİ 2 3A", u"ALİ Z BA"},
  };
  for (const Case& c : textCases) {
    std::u16string line = c.read;
    RepairTextLine(line);
    EXPECT_EQ(line, c.repaired);
  }
}

TEST(PrepareBackText, KeepsShortLinesRepairedWithCrLf) {
  std::u16string text =
      u"ABCDEFGHIJKLMNOPQRSTUVWXY\n"  // 25: dropped
      u"ABCDEFGHIJKLMNOPQRSTUVWX\n"   // 24: kept
      u"\r\n\n2ONGULDAK\r"
      u"1O5 o4\n"
      u"   \n";
  PrepareBackText(text);
  EXPECT_EQ(text, u"ABCDEFGHIJKLMNOPQRSTUVWX\r\nZONGULDAK\r\n1O5 64\r\n   \r\n");
  ASSERT_EQ(g_aLines.size(), 4u);
  EXPECT_EQ(TableLines(text),
            (std::vector<std::u16string>{u"ABCDEFGHIJKLMNOPQRSTUVWX", u"ZONGULDAK", u"1O5 64", u"   "}));
  EXPECT_EQ(g_aLines[1].kind, kTextLine);
  EXPECT_EQ(g_aLines[2].kind, kNumberLine);
}

// A long place of birth with its date is a field, and so is a long value
// with stray marks beside it; other lines of 25 characters or more (blank
// runs and lone marks not counted) are noise.
TEST(PrepareBackText, KeepsLongLinesOnlyWhenTheyHoldADate) {
  std::u16string text =
      u"AFYONKARAH\u0130SAR - 07.05.1956\n"                            // 27, a date: kept
      u"AFYONKARAH\u0130SAR SANDIKLI - .\n"                            // 27, its words 23: kept
      u"AFYONKARAH\u0130SAR - 07.05.195\n"                             // no date, words 24: kept
      u"AFYONKARAH\u0130SARXYZ - 07.05.195\n"                          // no date, words 27: dropped
      u"AFYONKARAH\u0130SAR - 7.5.1956 - 1.2.3456 - 1.2.3456 - 1.2\n"  // words 45: dropped
      u"06.07.1956\n";
  PrepareBackText(text);
  ASSERT_EQ(g_aLines.size(), 4u);
  EXPECT_EQ(LineText(text, g_aLines[0]), u"AFYONKARAH\u0130SAR - 07.05.1956");
  EXPECT_EQ(LineText(text, g_aLines[3]), u"06.07.1956");
}

// What the engine makes of a wide blank between two values goes; a bracket
// beside a digit, and a lone letter beside fewer than three numbers, stay
// for the number repairs.
TEST(PrepareBackText, BlanksBracketScrapsBetweenValues) {
  std::u16string text = u"344   (o 2308   118\nMUSTAFA   (o M\u00dcNEVVER\n0) 12 34\n194 1602 o 38\n194 l 38\n";
  PrepareBackText(text);
  EXPECT_EQ(TableLines(text), (std::vector<std::u16string>{u"344      2308   118", u"MUSTAFA      M\u00dcNEVVER",
                                                           u"B) 12 34", u"194 1602   38", u"194 1 38"}));
}

TEST(PrepareBackText, KeepsEveryLineOfALongPage) {
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += u"LINE " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"\n";
  PrepareBackText(text);
  EXPECT_EQ(g_aLines.size(), 40u);
  EXPECT_EQ(LineText(text, g_aLines[39]), u"LINE N");
}

TEST(PrepareFrontText, DropsStrayStopOfLongNumberLine) {
  std::u16string text = u"AHMET\n584.213 14.06.2003\n14.06.2003\n";
  PrepareFrontText(text);
  EXPECT_EQ(text, u"AHMET\r\n584213 14.06.2003\r\n14.06.2003\r\n");
  EXPECT_EQ(TableLines(text), (std::vector<std::u16string>{u"AHMET", u"584213 14.06.2003", u"14.06.2003"}));

  std::u16string late = u"584213.14.06.2003\n";  // the stop sits at the seventh place
  PrepareFrontText(late);
  EXPECT_EQ(late, u"584213.14.06.2003\r\n");
  std::u16string shortLine = u"12.345678 A\n";  // 11 characters: no check
  PrepareFrontText(shortLine);
  EXPECT_EQ(shortLine, u"12.345678 4\r\n");
}

TEST(PrepareFrontText, RemovesNoiseLineUnlessItIsLast) {
  const std::u16string noise = u"IIII 88 KKKK 77 MMMM 5";  // 22 characters, ratio 5/12
  std::u16string text = u"AHMET\n" + noise + u"\nANKARA\n584213\n";
  PrepareFrontText(text);
  EXPECT_EQ(text, u"AHMET\r\nANKARA\r\n584213\r\n");
  EXPECT_EQ(TableLines(text), (std::vector<std::u16string>{u"AHMET", u"ANKARA", u"584213"}));

  std::u16string last = u"AHMET\n" + noise + u"\n";
  PrepareFrontText(last);
  EXPECT_EQ(last, u"AHMET\r\n" + noise + u"\r\n");
  EXPECT_EQ(g_aLines.size(), 2u);
}

TEST(PrepareFrontText, BothRemovalsKeepTheTableTrue) {
  std::u16string text = u"AHMET\nIIII 88 KKKK 77 MMMM 5\nYILMAZ\n12.3456789012\n01.02.2003\nYOK\n";
  PrepareFrontText(text);
  EXPECT_EQ(TableLines(text),
            (std::vector<std::u16string>{u"AHMET", u"YILMAZ", u"123456789012", u"01.02.2003", u"YOK"}));
}

}  // namespace
