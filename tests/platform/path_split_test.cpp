#include "platform/path_split.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

struct SplitCase {
  std::u16string path, drive, folder, name, extension;
};

TEST(SplitPathParts, SplitsLikeTheRunTimeLibrary) {
  const SplitCase cases[] = {
      {u"C:\\scans\\20080808F.BMP", u"C:", u"\\scans\\", u"20080808F", u".BMP"},
      {u"C:\\a.b\\file.name.tif", u"C:", u"\\a.b\\", u"file.name", u".tif"},
      {u"/home/x.y/file", u"", u"/home/x.y/", u"file", u""},  // the dot lies in a folder name
      {u"dir\\sub/mixed.txt", u"", u"dir\\sub/", u"mixed", u".txt"},
      {u"C:name.ini", u"C:", u"", u"name", u".ini"},
      {u"name", u"", u"", u"name", u""},
      {u".hidden", u"", u"", u"", u".hidden"},
      {u"trailing.", u"", u"", u"trailing", u"."},
      {u"folder/", u"", u"folder/", u"", u""},
      {u"C:", u"C:", u"", u"", u""},
      {u"x", u"", u"", u"x", u""},
      {u"", u"", u"", u"", u""},
      {u"ab:c", u"", u"", u"ab:c", u""},
  };
  for (const SplitCase& c : cases) {
    const platform::PathParts parts = platform::SplitPathParts(c.path);
    const std::string shown = platform::ToUtf8(c.path);
    EXPECT_EQ(parts.drive, c.drive) << shown;
    EXPECT_EQ(parts.folder, c.folder) << shown;
    EXPECT_EQ(parts.name, c.name) << shown;
    EXPECT_EQ(parts.extension, c.extension) << shown;
  }
}

TEST(SplitPathParts, CutsEachPartTo255Units) {
  const std::u16string longFolder(300, u'f'), longName(300, u'n'), longExtension(300, u'e');
  const platform::PathParts parts =
      platform::SplitPathParts(u"C:" + longFolder + u"/" + longName + u"." + longExtension);
  EXPECT_EQ(parts.folder, std::u16string(255, u'f'));
  EXPECT_EQ(parts.name, std::u16string(255, u'n'));
  EXPECT_EQ(parts.extension, u"." + std::u16string(254, u'e'));
}

}  // namespace
