#include "platform/modules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

namespace {

constexpr char kModule[] = "libplatform_test_module.so";

// Test helpers are built beside the test executables.
std::string TestsDir() { return platform::HostExecutableDir(); }

TEST(Modules, HostAndModuleFolders) {
  const std::string host = TestsDir();
  ASSERT_FALSE(host.empty());
  EXPECT_EQ(host.back(), '/');
  EXPECT_TRUE(platform::IsReadableFile(host + "platform_tests"));
  // The platform library lives in the build's bin folder, not beside us.
  char bin[PATH_MAX];
  ASSERT_TRUE(::realpath(test_support::BinPath("").c_str(), bin));
  EXPECT_EQ(platform::ModuleDirOf(reinterpret_cast<const void*>(&platform::WideLength)), std::string(bin) + "/");
  EXPECT_EQ(platform::ModuleDirOf(reinterpret_cast<const void*>(&TestsDir)), host);
  EXPECT_EQ(platform::ModuleDirOf(nullptr), "");
}

TEST(Modules, LoadsByFullPathOnly) {
  platform::LoadedLibrary library(TestsDir() + kModule);
  ASSERT_TRUE(library.loaded()) << library.error();
  using Answer = int (*)();
  auto answer = reinterpret_cast<Answer>(library.Symbol("PlatformTestModuleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(platform::ModuleDirOf(reinterpret_cast<const void*>(answer)), TestsDir());
  EXPECT_EQ(library.Symbol("NoSuchSymbol"), nullptr);
  library.Unload();
  EXPECT_FALSE(library.loaded());
  EXPECT_EQ(library.Symbol("PlatformTestModuleAnswer"), nullptr);
}

TEST(Modules, RefusesTheCurrentFolderAndSearchPaths) {
  // Even standing in the module's own folder, a relative name is refused.
  char previous[PATH_MAX];
  ASSERT_TRUE(::getcwd(previous, sizeof previous));
  ASSERT_EQ(::chdir(TestsDir().c_str()), 0);
  platform::LoadedLibrary bare(kModule);
  platform::LoadedLibrary relative(std::string("./") + kModule);
  ASSERT_EQ(::chdir(previous), 0);
  EXPECT_FALSE(bare.loaded());
  EXPECT_FALSE(relative.loaded());
  EXPECT_FALSE(bare.error().empty());

  test_support::ScopedTempFolder folder;
  test_support::WriteBytes(folder.Join("broken.so"), "not a library");
  platform::LoadedLibrary broken(folder.Join("broken.so"));
  EXPECT_FALSE(broken.loaded());
  EXPECT_FALSE(broken.error().empty());
  EXPECT_FALSE(platform::LoadedLibrary(folder.Join("missing.so")).loaded());
}

}  // namespace
