#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/modules.h"
#include "platform/process.h"
#include "tests/support/test_support.h"

namespace {

using platform::RegistryKey;

constexpr char16_t kEngineKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Default OCR Engine";

// Runs the registry tool in a process of its own; its exit code.
int RunRegistryTool(const std::vector<std::string>& args) {
  auto child = platform::ChildProcess::Spawn(platform::HostExecutableDir() + "registry_tool", args);
  if (!child) return -1;
  const platform::WaitResult result = child->Wait();
  return result.outcome == platform::WaitOutcome::Exited ? result.code : -1;
}

void MakeReadOnly(const std::string& folder) { ASSERT_EQ(::chmod(folder.c_str(), 0555), 0) << folder; }

TEST(Registry, ValuesSurviveTheProcessAndIgnoreCase) {
  test_support::ScopedMachineRoot root;
  // Written here, read by another process under other spellings of the names.
  {
    const auto key = RegistryKey::Create(kEngineKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->Set(u"Engine", platform::MakeStringValue(u"ReadIris")));
  }
  EXPECT_EQ(RunRegistryTool(
                {"expect", "software\\MICROSOFT\\windows\\currentversion\\default ocr engine", "ENGINE", "ReadIris"}),
            0);
  // Written by another process, read here; the second write replaces the first.
  ASSERT_EQ(RunRegistryTool({"set", "SOFTWARE\\App Paths\\Sprint.exe", "Path", "/opt/şprint"}), 0);
  ASSERT_EQ(RunRegistryTool({"set", "SOFTWARE\\App Paths\\Sprint.exe", "Path", "/opt/sprint 2"}), 0);
  EXPECT_EQ(platform::QueryRegistryString(u"software\\app paths\\SPRINT.EXE", u"path"), u"/opt/sprint 2");
}

TEST(Registry, MissingKeysValuesAndOtherTypes) {
  test_support::ScopedMachineRoot root;
  EXPECT_FALSE(RegistryKey::Open(kEngineKey, false));
  EXPECT_FALSE(platform::QueryRegistryString(kEngineKey, u"Engine"));

  const auto key = RegistryKey::Create(kEngineKey);
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->Query(u"Engine"));
  // Fifty bytes as the bridge writes them: the name, then zero units.
  platform::RegistryValue padded = platform::MakeStringValue(u"FineReader");
  padded.data.resize(50, 0);
  ASSERT_TRUE(key->Set(u"Engine", padded));
  EXPECT_EQ(platform::QueryRegistryString(kEngineKey, u"Engine"), u"FineReader");
  const auto raw = key->Query(u"engine");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, platform::RegistryType::String);
  EXPECT_EQ(raw->data, padded.data);

  ASSERT_TRUE(key->Set(u"Count", {platform::RegistryType::Dword, {1, 0, 0, 0}}));
  EXPECT_FALSE(platform::QueryRegistryString(kEngineKey, u"Count"));  // not REG_SZ
  ASSERT_TRUE(key->Set(u"", platform::MakeStringValue(u"default value")));
  EXPECT_EQ(platform::QueryRegistryString(kEngineKey, u""), u"default value");
  // A key opened for reading refuses writes.
  EXPECT_FALSE(RegistryKey::Open(kEngineKey, false)->Set(u"Engine", platform::MakeStringValue(u"x")));
}

TEST(Registry, NamesCannotLeaveTheStore) {
  test_support::ScopedMachineRoot root;
  const auto key = RegistryKey::Create(u"..\\..\\escape\\./x");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->folder().rfind(root.path() + "/registry/", 0), 0u) << key->folder();
  ASSERT_TRUE(key->Set(u"../../v", platform::MakeStringValue(u"inside")));
  EXPECT_EQ(platform::QueryRegistryString(u"..\\..\\escape\\./x", u"../../v"), u"inside");
  EXPECT_FALSE(test_support::FileExists(root.path() + "/escape"));
  // A value name that looks like the store's own folder is just a value.
  ASSERT_TRUE(key->Set(u".values", platform::MakeStringValue(u"fine")));
  EXPECT_EQ(platform::QueryRegistryString(u"..\\..\\escape\\./x", u".values"), u"fine");
  EXPECT_EQ(platform::QueryRegistryString(u"..\\..\\escape\\./x", u"../../v"), u"inside");
}

// The store is made read-only after a value was set, as an installer would
// leave HKEY_LOCAL_MACHINE to an unprivileged user. Mode bits count also for
// root, which the tests may run as.
TEST(Registry, ReadOnlyStoreRefusesWritesAndKeepsTheOldValue) {
  test_support::ScopedMachineRoot root;
  const auto writable = RegistryKey::Create(kEngineKey);
  ASSERT_TRUE(writable);
  ASSERT_TRUE(writable->Set(u"Engine", platform::MakeStringValue(u"readiris")));
  MakeReadOnly(writable->folder() + "/.values");
  MakeReadOnly(writable->folder());

  EXPECT_FALSE(RegistryKey::Open(kEngineKey, true));
  EXPECT_FALSE(RegistryKey::Create(kEngineKey));
  EXPECT_FALSE(writable->Set(u"Engine", platform::MakeStringValue(u"FineReader")));
  EXPECT_EQ(RunRegistryTool(
                {"set", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Default OCR Engine", "Engine", "FineReader"}),
            2);
  EXPECT_EQ(platform::QueryRegistryString(kEngineKey, u"Engine"), u"readiris");
  EXPECT_TRUE(RegistryKey::Open(kEngineKey, false));  // reading still works
}

TEST(Registry, ReadOnlyAncestorRefusesNewKeys) {
  test_support::ScopedMachineRoot root;
  ASSERT_TRUE(RegistryKey::Create(u"SOFTWARE"));
  MakeReadOnly(root.path() + "/registry/software");
  EXPECT_FALSE(RegistryKey::Create(u"SOFTWARE\\New\\Deeper"));
  EXPECT_FALSE(test_support::FileExists(root.path() + "/registry/software/new"));
  EXPECT_TRUE(RegistryKey::Create(u"HARDWARE\\Other"));  // a writable branch still takes keys
}

}  // namespace
