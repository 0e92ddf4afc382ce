// The licence class letter out of the engine's RTF reading of the class area.
#include "readers/drivecard/licence_class.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text.h"
#include "readers/drivecard/licence_state.h"
#include "tests/support/test_support.h"

namespace {

std::string Document(const std::string& body) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs96 " + body + "}";
}

struct ClassCase {
  const char* name;
  std::string rtf;
  std::u16string expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class LicenceClassCases : public testing::TestWithParam<ClassCase> {};

TEST_P(LicenceClassCases, TakesTheFirstCharacter) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("area.rtf");
  test_support::WriteBytes(path, GetParam().rtf);
  g_szLicenceClass = u"X";  // a class left from an earlier read must not survive

  EXPECT_EQ(ReadLicenceClass(platform::FromUtf8(path).c_str()), 1);
  EXPECT_EQ(g_szLicenceClass, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, LicenceClassCases,
                         testing::Values(ClassCase{"Plain", Document("B\\par"), u"B"},
                                         ClassCase{"CapitalRReadAsB", Document("R\\par"), u"B"},
                                         ClassCase{"SmallRStays", Document("r\\par"), u"r"},
                                         ClassCase{"OnlyFirstCharacter", Document("A2\\par"), u"A"},
                                         ClassCase{"UnicodeLetter", Document("\\u304?"), u"\u0130"},
                                         ClassCase{"LeadingParagraphGivesCr", Document("\\par D"), u"\r"},
                                         ClassCase{"EmptyDocument", Document(""), u""}, ClassCase{"EmptyFile", "", u""},
                                         ClassCase{"UnbalancedDocumentGivesNoClass", "{\\rtf1 B", u""}),
                         [](const testing::TestParamInfo<ClassCase>& info) { return info.param.name; });

TEST(LicenceClass, MissingFileEmptiesTheClassAndReturnsZero) {
  test_support::ScopedTempFolder folder;
  g_szLicenceClass = u"B";
  EXPECT_EQ(ReadLicenceClass(platform::FromUtf8(folder.Join("none.rtf")).c_str()), 0);
  EXPECT_EQ(g_szLicenceClass, u"");
  g_szLicenceClass = u"B";
  EXPECT_EQ(ReadLicenceClass(nullptr), 0);
  EXPECT_EQ(g_szLicenceClass, u"");
}

}  // namespace
