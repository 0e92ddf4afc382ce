#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>

#include "tests/support/test_support.h"

namespace {

using test_support::ReadBytes;
using test_support::ScopedTempFolder;
using test_support::WriteBytes;

std::size_t EntriesIn(const std::string& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(Files, WriteReplacesWholeAndLeavesNothingBeside) {
  ScopedTempFolder folder;
  const std::string path = folder.Join("result.txt");
  ASSERT_TRUE(platform::WriteFileAlways(path, std::string("first\0with nul", 14)));
  EXPECT_EQ(ReadBytes(path), std::string("first\0with nul", 14));
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(platform::WriteFileAlways(path, "second"));
  EXPECT_EQ(platform::ReadWholeFile(path), "second");
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // a replaced file keeps its rights
  EXPECT_EQ(EntriesIn(folder.path()), 1u);

  EXPECT_FALSE(platform::WriteFileAlways(folder.Join("missing/x.txt"), "x"));
  EXPECT_FALSE(platform::WriteFileAlways(folder.path(), "x"));  // a folder is not replaced
  EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST(Files, CopyOverwritesAndFailedCopyKeepsTheOldFile) {
  ScopedTempFolder folder;
  WriteBytes(folder.Join("from.bmp"), std::string(200000, 'B'));
  WriteBytes(folder.Join("to.bmp"), "old");
  ASSERT_TRUE(platform::CopyFileOverwrite(folder.Join("from.bmp"), folder.Join("to.bmp")));
  EXPECT_EQ(ReadBytes(folder.Join("to.bmp")), std::string(200000, 'B'));

  WriteBytes(folder.Join("keep.txt"), "keep");
  EXPECT_FALSE(platform::CopyFileOverwrite(folder.Join("missing"), folder.Join("keep.txt")));
  EXPECT_FALSE(platform::CopyFileOverwrite(folder.path(), folder.Join("keep.txt")));
  EXPECT_EQ(ReadBytes(folder.Join("keep.txt")), "keep");
  EXPECT_EQ(EntriesIn(folder.path()), 3u);
}

TEST(Files, ReadableDeleteAndRead) {
  ScopedTempFolder folder;
  const std::string path = folder.Join("a.ini");
  EXPECT_FALSE(platform::IsReadableFile(path));
  EXPECT_FALSE(platform::ReadWholeFile(path));
  EXPECT_TRUE(platform::DeleteFileIfExists(path));  // never there
  WriteBytes(path, "");
  EXPECT_TRUE(platform::IsReadableFile(path));
  EXPECT_EQ(platform::ReadWholeFile(path), "");
  EXPECT_FALSE(platform::IsReadableFile(folder.path()));
  EXPECT_FALSE(platform::ReadWholeFile(folder.path()));
  EXPECT_TRUE(platform::DeleteFileIfExists(path));
  EXPECT_FALSE(test_support::FileExists(path));
  EXPECT_FALSE(platform::DeleteFileIfExists(folder.path()));  // not a file
}

TEST(Files, FifoOrDeviceIsRefusedWithoutWaiting) {
  ScopedTempFolder folder;
  const std::string fifo = folder.Join("scan.bmp");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody writes to the FIFO: a blocking open would never return.
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/tty")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(platform::IsReadableFile(path));
    EXPECT_FALSE(platform::ReadWholeFile(path));
    EXPECT_FALSE(platform::CopyFileOverwrite(path, folder.Join("copy")));
  }
  EXPECT_FALSE(test_support::FileExists(folder.Join("copy")));
}

}  // namespace
