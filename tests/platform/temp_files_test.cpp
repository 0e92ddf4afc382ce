#include "platform/temp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/test_support.h"

namespace {

using test_support::ScopedEnvironment;
using test_support::ScopedTempFolder;

TEST(PrivateTempDir, PrivateFolderUnderTmpdirRemovedWithItsFiles) {
  ScopedTempFolder parent;
  ScopedEnvironment tmpdir("TMPDIR", parent.path());
  std::string made;
  {
    platform::PrivateTempDir dir;
    ASSERT_TRUE(dir.valid());
    made = dir.path();
    EXPECT_EQ(made.rfind(parent.path() + "/", 0), 0u) << made;
    struct stat info;
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    EXPECT_EQ(dir.NextName(), made + "/~imcg1");
    test_support::WriteBytes(made + "/~imcg2", "taken");  // an existing name is skipped
    EXPECT_EQ(dir.NextName(), made + "/~imcg3");
    test_support::WriteBytes(made + "/~imcg3.tif", "working image");
    test_support::WriteBytes(made + "/sub/deeper.bmp", "nested");
  }
  EXPECT_FALSE(test_support::FileExists(made));
}

TEST(PrivateTempDir, FallsBackFromTmpdirToTmp) {
  ScopedTempFolder parent;
  ScopedEnvironment tmpdir("TMPDIR", parent.Join("missing"));
  ScopedEnvironment tmp("TMP", parent.path());
  platform::PrivateTempDir dir;
  ASSERT_TRUE(dir.valid());
  EXPECT_EQ(dir.path().rfind(parent.path() + "/", 0), 0u) << dir.path();
}

TEST(PrivateTempDir, TwoFoldersNeverShare) {
  platform::PrivateTempDir first, second;
  ASSERT_TRUE(first.valid() && second.valid());
  EXPECT_NE(first.path(), second.path());
  EXPECT_NE(first.NextName(), second.NextName());
}

}  // namespace
