// The file names the card readers build around a scan.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/modules.h"
#include "platform/temp_files.h"
#include "platform/text.h"
#include "readers/shared/card_paths.h"

namespace {

TEST(CardPathsTest, SideComesFromTheLastLetterOfTheStem) {
  struct Case {
    std::u16string path;
    bool front;
  } cases[] = {
      {u"/scan/20080808F.BMP", true},  {u"C:\\scan\\20080808F.BMP", true},
      {u"/scan/20080808B.BMP", false}, {u"/scan/20080808f.BMP", false},
      {u"/scan/.bmp", false},          {u"/scan/F", true},
      {u"/scan.F/card.bmp", false},    {u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFrontImage(c.path), c.front) << platform::ToUtf8(c.path);
}

TEST(CardPathsTest, SideSettingsPathKeepsFolderAndExtensionAndInsertsTheLetters) {
  EXPECT_EQ(SideSettingsPath(u"/opt/desk/ID4123.ini", u"WF"), u"/opt/desk/ID4123WF.ini");
  EXPECT_EQ(SideSettingsPath(u"C:\\desk\\ID4123.ini", u"MB"), u"C:\\desk\\ID4123MB.ini");
  // Never the current folder: a bare name is taken from the program's folder.
  EXPECT_EQ(SideSettingsPath(u"ID4123.ini", u"MF"),
            platform::FromUtf8(platform::HostExecutableDir()) + u"ID4123MF.ini");
  EXPECT_EQ(SideSettingsPath(u"", u"WB"), u"");
}

TEST(CardPathsTest, FilesBesideTheScan) {
  EXPECT_EQ(PathBesideImage(u"/scan/20080808F.BMP", u".txt"), u"/scan/20080808F.txt");
  EXPECT_EQ(PathBesideImage(u"/scan/20080808F.BMP", u"-7.bmp"), u"/scan/20080808F-7.bmp");
  EXPECT_EQ(PathInImageFolder(u"/scan/20080808F.BMP", u"12345678950F.txt"), u"/scan/12345678950F.txt");
}

TEST(CardPathsTest, HarmlessFileNamePartKeepsNumbersAndDefusesSeparators) {
  EXPECT_EQ(HarmlessFileNamePart(u"12345678950"), u"12345678950");
  EXPECT_EQ(HarmlessFileNamePart(u"No Found ID_Number"), u"No Found ID_Number");
  EXPECT_EQ(HarmlessFileNamePart(u"../../etc/x"), u"______etc_x");
  EXPECT_EQ(HarmlessFileNamePart(u"a\\b:c\nd"), u"a_b_c_d");
}

TEST(CardPathsTest, HandBackCopiesAtMostCountUnitsAndTerminates) {
  const std::u16string path = u"/scan/20080808F.txt";
  struct Case {
    uint32_t count;
    std::u16string expected;
  } cases[] = {{0, u""}, {6, u"/scan/"}, {static_cast<uint32_t>(path.size()), path}, {200, path}};
  for (const Case& c : cases) {
    char16_t buffer[256];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    HandBackPath(path, buffer, c.count);
    EXPECT_EQ(std::u16string(buffer), c.expected) << c.count;
    EXPECT_EQ(buffer[c.expected.size() + 1], u'#') << "nothing written past the terminator";
  }
  HandBackPath(path, nullptr, 10);  // a null buffer is left alone
}

TEST(CardPathsTest, ReaderPathsMustFitTheirBuffersWithTheTerminator) {
  EXPECT_TRUE(FitsReaderPath(std::u16string(259, u'a')));
  EXPECT_FALSE(FitsReaderPath(std::u16string(260, u'a')));
  EXPECT_TRUE(FitsReaderPath(std::u16string(519, u'a'), kReaderTempNameUnits));
}

TEST(CardPathsTest, TemporaryNamesAreFreshNamesInThePrivateFolder) {
  platform::PrivateTempDir folder;
  const std::u16string first = NextTempName(folder, u".bmp");
  const std::u16string second = NextTempName(folder, u".tif");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(std::filesystem::path(platform::ToUtf8(first)).parent_path().string(), folder.path());
  EXPECT_EQ(std::filesystem::path(platform::ToUtf8(first)).filename().string(), "~imcg1.bmp");
  EXPECT_EQ(std::filesystem::path(platform::ToUtf8(second)).filename().string(), "~imcg2.tif");
}

}  // namespace
