#include "platform/temp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/process.h"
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

TEST(PrivateTempDir, FoldersOfRunsThatAreGoneAreRemovedOthersKept) {
  ScopedTempFolder parent;
  ScopedEnvironment tmpdir("TMPDIR", parent.path());
  // A process that has ended and been reaped: its id is free.
  pid_t gone = 0;
  {
    auto child = platform::ChildProcess::Spawn("/bin/true", {});
    ASSERT_TRUE(child);
    gone = child->pid();
    child->Wait();
  }
  const struct {
    std::string name;
    bool kept;
  } folders[] = {
      {"scandesk-" + std::to_string(gone) + "-AbC123", false},
      {"scandesk-" + std::to_string(::getppid()) + "-AbC123", true},  // its owner runs
      {"scandesk-" + std::to_string(gone) + "-short", true},          // not a name we make
      {"scandesk-XyZ789", true},
      {"other-" + std::to_string(gone) + "-AbC123", true},
  };
  for (const auto& folder : folders) test_support::WriteBytes(parent.Join(folder.name + "/~imcg1.tif"), "image");

  platform::PrivateTempDir dir;
  ASSERT_TRUE(dir.valid());
  EXPECT_EQ(dir.path().rfind(parent.Join("scandesk-" + std::to_string(::getpid()) + "-"), 0), 0u) << dir.path();
  for (const auto& folder : folders) {
    EXPECT_EQ(test_support::FileExists(parent.Join(folder.name)), folder.kept) << folder.name;
  }
}

TEST(PrivateTempDir, TwoFoldersNeverShare) {
  platform::PrivateTempDir first, second;
  ASSERT_TRUE(first.valid() && second.valid());
  EXPECT_NE(first.path(), second.path());
  EXPECT_NE(first.NextName(), second.NextName());
}

}  // namespace
