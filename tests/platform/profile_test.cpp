#include "platform/profile.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/test_support.h"

namespace {

using test_support::ScopedTempFolder;
using test_support::WriteBytes;

struct StringCase {
  const char* what;
  std::string file;  // bytes of the INI file
  std::u16string section, key;
  std::u16string expected;  // the default is u"<default>"
};

const std::string kLongValue(1000, 'y');

const StringCase kStringCases[] = {
    {"names ignore case", "[CFG]\nKey=5\n", u"cfg", u"kEY", u"5"},
    {"first occurrence wins", "[cfg]\na=1\na=2\n", u"cfg", u"a", u"1"},
    {"only the first section of a name is read", "[cfg]\na=1\n[x]\nb=1\n[Cfg]\na=2\nc=3\n", u"cfg", u"c", u"<default>"},
    {"missing key", "[cfg]\na=1\n", u"cfg", u"b", u"<default>"},
    {"missing section", "[cfg]\na=1\n", u"other", u"a", u"<default>"},
    {"no sections at all", "a=1\nb=2\n", u"cfg", u"a", u"<default>"},
    {"blanks around names and values", "  [cfg]  \n\t a \t=  x y  \n", u"cfg", u"a", u"x y"},
    {"indented line is a key, not a continuation", "[cfg]\na=1\n   b=2\n", u"cfg", u"b", u"2"},
    {"semicolon inside a value is kept", "[cfg]\na=7 ; note\n", u"cfg", u"a", u"7 ; note"},
    {"semicolon line is a comment", "[cfg]\n;a=9\na=1\n", u"cfg", u"a", u"1"},
    {"hash line is a key", "[cfg]\n#b=4\n", u"cfg", u"#b", u"4"},
    {"colon belongs to the key", "[cfg]\nc:d=5\n", u"cfg", u"c:d", u"5"},
    {"colon is no separator", "[cfg]\nc:d=5\n", u"cfg", u"c", u"<default>"},
    {"line without equals sign", "[cfg]\nlonely\n", u"cfg", u"lonely", u"<default>"},
    {"odd lines are skipped", "[cfg\n]]]\n=\n[\n\x01\x02\nk=v\n[cfg]\nk=w\n", u"cfg", u"k", u"w"},
    {"enclosing quotes removed", "[cfg]\na=\"q v\"\n", u"cfg", u"a", u"q v"},
    {"single quotes removed", "[cfg]\na='q'\n", u"cfg", u"a", u"q"},
    {"unbalanced quote kept", "[cfg]\na=\"q\n", u"cfg", u"a", u"\"q"},
    {"empty value", "[cfg]\na=\n", u"cfg", u"a", u""},
    {"CR line ends", "[cfg]\ra=1\rb=2\r", u"cfg", u"b", u"2"},
    {"CR LF line ends", "[cfg]\r\na=1\r\nb=2\r\n", u"cfg", u"b", u"2"},
    {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[cfg]\nad=\xC5\x9E\xC4\xB0\n", u"cfg", u"ad", u"Şİ"},
    {"UTF-8 without mark", "[cfg]\nad=\xC4\x9F\xC3\xBC\n", u"cfg", u"ad", u"ğü"},
    {"Windows-1254 without mark", "[cfg]\nad=\xDE\xDD\xF0\n", u"cfg", u"ad", u"Şİğ"},
    {"UTF-16LE with mark", test_support::Utf16LeWithBom(u"[cfg]\r\nlng=Türkçe\r\n"), u"cfg", u"lng", u"Türkçe"},
    {"UTF-16BE with mark", test_support::Utf16BeWithBom(u"[cfg]\r\nlng=İş\r\n"), u"cfg", u"lng", u"İş"},
    {"long line stays one line", "[cfg]\na=" + kLongValue + "b=2\n", u"cfg", u"b", u"<default>"},
    {"NUL inside the file", std::string("[cfg]\na=1\0\nb=2\n", 15), u"cfg", u"b", u"2"},
    {"empty file", "", u"cfg", u"a", u"<default>"},
};

TEST(ProfileString, FollowsTheProfileRules) {
  ScopedTempFolder folder;
  for (const StringCase& c : kStringCases) {
    const std::string path = folder.Join("case.ini");
    WriteBytes(path, c.file);
    EXPECT_EQ(platform::ToUtf8(platform::GetProfileString(path, c.section, c.key, u"<default>")),
              platform::ToUtf8(c.expected))
        << c.what;
  }
}

TEST(ProfileString, LongValueIsReadWhole) {
  ScopedTempFolder folder;
  const std::string path = folder.Join("long.ini");
  WriteBytes(path, "[cfg]\na=" + kLongValue + "\n");
  EXPECT_EQ(platform::GetProfileString(path, u"cfg", u"a", u"").size(), kLongValue.size());
}

TEST(ProfileString, CutToBufferSizeAndDefaultsForMissingFile) {
  ScopedTempFolder folder;
  const std::string path = folder.Join("cut.ini");
  WriteBytes(path, "[cfg]\na=abcdef\nb=x\xF0\x9F\x98\x80\n");
  EXPECT_EQ(platform::GetProfileString(path, u"cfg", u"a", u"", 4), u"abc");
  EXPECT_EQ(platform::GetProfileString(path, u"cfg", u"a", u"", 0), u"");
  // Never half a surrogate pair.
  EXPECT_EQ(platform::GetProfileString(path, u"cfg", u"b", u"", 3), u"x");
  EXPECT_EQ(platform::GetProfileString(folder.Join("missing.ini"), u"cfg", u"a", u"dflt"), u"dflt");
  EXPECT_EQ(platform::GetProfileString(folder.path(), u"cfg", u"a", u"dflt"), u"dflt");  // a folder
}

struct IntCase {
  const char* value;
  int32_t expected;
};

TEST(ProfileInt, ReadsLikeTheWindowsIntegerReader) {
  const IntCase cases[] = {
      {"42", 42},
      {"  -12abc", -12},
      {"abc", 0},
      {"+7", 7},
      {"\t 3 4", 3},
      {"-", 0},
      {"\"15\"", 15},
      {"0x1F", 0},
      {"", 99},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  ScopedTempFolder folder;
  const std::string path = folder.Join("int.ini");
  for (const IntCase& c : cases) {
    WriteBytes(path, std::string("[cfg]\nn=") + c.value + "\n");
    EXPECT_EQ(platform::GetProfileInt(path, u"cfg", u"n", 99), c.expected) << '"' << c.value << '"';
  }
  EXPECT_EQ(platform::GetProfileInt(path, u"cfg", u"missing", -5), -5);
  EXPECT_EQ(platform::GetProfileInt(folder.Join("none.ini"), u"cfg", u"n", 8), 8);
}

}  // namespace
