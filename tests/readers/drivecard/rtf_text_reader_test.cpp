// The RTF plain-text reader on documents as an OCR engine writes them and on
// malformed ones.
#include "readers/drivecard/rtf_text_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "platform/text.h"
#include "readers/drivecard/rtf_keyword_table.h"
#include "tests/support/test_support.h"

namespace {

// The frame an OCR engine puts around a recognised area.
std::string Document(const std::string& body) {
  return "{\\rtf1\\ansi\\ansicpg1254\\deff0"
         "{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}{\\f1 Times New Roman;}}"
         "{\\colortbl ;\\red0\\green0\\blue0;}"
         "{\\*\\generator OCR 5.3;}"
         "{\\info{\\title Class}{\\author scan}}"
         "\\paperw11906\\paperh16838\\margl1134\\viewkind4\\uc1\\pard\\f0\\fs24 " +
         body + "}";
}

struct TextCase {
  const char* name;
  std::string rtf;
  int result;
  std::u16string wide;
  std::string narrow;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RtfTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(RtfTextCases, ReadsTheBodyText) {
  const TextCase& c = GetParam();
  CRtfTextReader reader;
  EXPECT_EQ(reader.ParseText(c.rtf), c.result);
  EXPECT_EQ(reader.wideText(), c.wide);
  EXPECT_EQ(reader.narrowText(), c.narrow);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfTextCases,
    testing::Values(TextCase{"ParagraphEndsWithCrLf", Document("B\\par"), 0, u"B\r\n", "B\r\n"},
                    TextCase{"DestinationsLeaveNoText",
                             "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\header head}{\\footnote note}{\\pict 89504e47}A}",
                             0, u"A", "A"},
                    TextCase{"UnknownStarredDestinationSkipped", "{\\rtf1{\\*\\shppict{\\pict 00}x}{\\*\\foo y}C}", 0,
                             u"C", "C"},
                    TextCase{"UnknownPlainControlWordIgnored", "{\\rtf1\\foo\\bar12 D}", 0, u"D", "D"},
                    TextCase{"SymbolsAndCharacterWords", "{\\rtf1 a\\tab b\\ldblquote c\\rdblquote\\{\\}\\\\\\line}", 0,
                             u"a\tb\"c\"{}\\\r\n", "a\tb\"c\"{}\\\r\n"},
                    TextCase{"LineBreakBytesIgnored", "{\\rtf1 A\r\nB\nC}", 0, u"ABC", "ABC"},
                    TextCase{"PropertiesChangeNoText",
                             "{\\rtf1\\b\\i0\\ul\\qc\\li720\\sbkpage\\landscape\\pgnucrm E\\b0}", 0, u"E", "E"},
                    TextCase{"HexCharacter", "{\\rtf1 \\'c7}", 0, u"\u00C7", "\xC7"},
                    // Two hex digits make the character; a hex letter after them is text.
                    TextCase{"HexCharacterBeforeHexLetter", "{\\rtf1 G\\'fcbre}", 0, u"G\u00FCbre",
                             "G\xFC"
                             "bre"},
                    TextCase{"HexQuestionMarkLeftOut", "{\\rtf1 a\\'3fb\\'3f c}", 0, u"ab c", "ab c"},
                    TextCase{"UnicodeWithFallback", "{\\rtf1\\uc1\\u304?}", 0, u"\u0130?", "?"},
                    TextCase{"UnicodeNegativeParameter", "{\\rtf1\\u-3913?}", 0, u"\uF0B7?", "?"},
                    TextCase{"UnicodeZeroDropped", "{\\rtf1\\u0 A}", 0, u" A", " A"},
                    TextCase{"UnicodeInSkippedDestination", "{\\rtf1{\\fonttbl\\u304?}Z}", 0, u"Z", "Z"},
                    TextCase{"BinaryDataIsText", "{\\rtf1\\bin3 {}\\x}", 0, u"{}\\x", "{}\\x"},
                    TextCase{"BinaryDataPassedOverWhenSkipped", "{\\rtf1{\\pict\\bin4 }}{x}B}", 0, u"B", "B"},
                    TextCase{"BinaryZeroHasNoData", "{\\rtf1\\bin0 {A}}", 0, u"A", "A"},
                    TextCase{"GroupClosedNeverOpened", "{\\rtf1 A}}B", 1, u"A", "A"},
                    TextCase{"GroupLeftOpen", "{\\rtf1 A{\\b B}", 3, u"AB", "AB"},
                    TextCase{"EndAfterBackslash", "{\\rtf1 A\\", 7, u"A", "A"},
                    TextCase{"EndAfterParameterSign", "{\\rtf1 A\\fs-", 7, u"A", "A"},
                    TextCase{"EndInsideHexCharacter", "{\\rtf1 A\\'c", 3, u"A\u000C", "A\x0C"},
                    TextCase{"EmptyInput", "", 0, u"", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(RtfTextReader, EveryDestinationOfTheTableIsSkipped) {
  int destinations = 0;
  for (const RtfKeyword& row : RtfKeywordTable()) {
    if (row.kind != RtfKeywordKind::kDestination) continue;
    ++destinations;
    // A control word is letters only: "\private1" reads as "private" with
    // the parameter 1, so that row is never met.
    if (std::string(row.keyword) == "private1") continue;
    CRtfTextReader reader;
    const std::string rtf = std::string("{\\rtf1{\\") + row.keyword + " hidden\\par}B}";
    EXPECT_EQ(reader.ParseText(rtf), CRtfTextReader::kOk) << row.keyword;
    EXPECT_EQ(reader.wideText(), u"B") << row.keyword;
  }
  EXPECT_EQ(destinations, 36);
  EXPECT_EQ(RtfKeywordTable().size(), 81u);
}

TEST(RtfTextReader, OverlongWordsAndParametersAreReadOver) {
  const std::string letters(4000, 'x');
  const std::string digits(4000, '9');
  CRtfTextReader reader;
  // An overlong word is unknown, so after "\*" its group is skipped.
  EXPECT_EQ(reader.ParseText("{\\rtf1{\\*\\" + letters + " hidden}\\fs" + digits + " A\\u" + digits + "?B\\bin" +
                             digits + "}"),
            CRtfTextReader::kGroupLeftOpen);  // the binary data ran to the end, taking the "}"
  EXPECT_EQ(reader.narrowText(), "A?B}");
  ASSERT_EQ(reader.fontSizeRuns().size(), 1u);
  EXPECT_GT(reader.fontSizeRuns()[0].size, 0);
}

TEST(RtfTextReader, NestingIsBoundedWithoutRecursion) {
  const std::size_t ok = CRtfTextReader::kMaxGroupDepth;
  CRtfTextReader reader;
  EXPECT_EQ(reader.ParseText(std::string(ok, '{') + "K" + std::string(ok, '}')), CRtfTextReader::kOk);
  EXPECT_EQ(reader.wideText(), u"K");
  EXPECT_EQ(reader.ParseText(std::string(1000000, '{') + "K"), CRtfTextReader::kGroupTooDeep);
  EXPECT_EQ(reader.wideText(), u"");
}

TEST(RtfTextReader, EveryCutOfADocumentParsesSafely) {
  const std::string rtf = Document("{\\b A}\\'dd\\u350?\\bin2 xy\\par B");
  CRtfTextReader reader;
  for (std::size_t length = 0; length <= rtf.size(); ++length) {
    const int result = reader.ParseText(std::string_view(rtf).substr(0, length));
    EXPECT_TRUE(result == 0 || result == 1 || result == 3 || result == 7) << length << ": " << result;
  }
  EXPECT_EQ(reader.ParseText(rtf), CRtfTextReader::kOk);
  EXPECT_EQ(reader.wideText(), u"A\u00DD\u015E?xy\r\nB");
}

TEST(RtfTextReader, RecordsFontSizesAndJapaneseLanguage) {
  CRtfTextReader reader;
  ASSERT_EQ(reader.ParseText("{\\rtf1\\fs20\\fs24 A\\fs28 B\\lang1041 C}"), CRtfTextReader::kOk);
  ASSERT_EQ(reader.fontSizeRuns().size(), 2u);
  EXPECT_EQ(reader.fontSizeRuns()[0].position, 0u);
  EXPECT_EQ(reader.fontSizeRuns()[0].size, 24);
  EXPECT_EQ(reader.fontSizeRuns()[1].position, 1u);
  EXPECT_EQ(reader.fontSizeRuns()[1].size, 28);
  EXPECT_TRUE(reader.hasJapaneseLanguage());
  ASSERT_EQ(reader.ParseText("{\\rtf1\\lang1055 A}"), CRtfTextReader::kOk);
  EXPECT_FALSE(reader.hasJapaneseLanguage());
}

TEST(RtfTextReader, ParseFileReadsAFileAndLeavesTextWhenItCannot) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("class.rtf");
  test_support::WriteBytes(path, Document("C\\par"));

  CRtfTextReader reader;
  EXPECT_EQ(reader.ParseFile(platform::FromUtf8(path).c_str()), CRtfTextReader::kOk);
  EXPECT_EQ(reader.wideText(), u"C\r\n");
  EXPECT_EQ(reader.ParseFile(platform::FromUtf8(folder.Join("missing.rtf")).c_str()), CRtfTextReader::kCannotOpen);
  EXPECT_EQ(reader.ParseFile(nullptr), CRtfTextReader::kCannotOpen);
  EXPECT_EQ(reader.wideText(), u"C\r\n");
}

}  // namespace

namespace {

TEST(RtfTextReader, ArbitraryBytesParseSafely) {
  using namespace std::string_literals;
  const std::string alphabet = "{}\\'*-?  0123456789abcdefuxbinparfs\r\n\xC7\x00"s;  // NUL included
  std::mt19937 random(20080808);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  CRtfTextReader reader;
  for (int round = 0; round < 2000; ++round) {
    std::string rtf;
    for (int i = 0; i < 64; ++i) rtf.push_back(alphabet[pick(random)]);
    const int result = reader.ParseText(rtf);
    EXPECT_TRUE(result == 0 || result == 1 || result == 3 || result == 7) << result;
    EXPECT_LE(reader.narrowText().size(), 2 * rtf.size());
  }
}

}  // namespace
