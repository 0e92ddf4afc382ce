// The command-line engine run: the arguments the registered program gets,
// and the box when there is nothing to run.
#include <gtest/gtest.h>

#include <filesystem>

#include "bridge_fixture.h"
#include "ocrbridge/ocr_engine.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "tests/support/scoped_environment.h"

namespace bridge_tests {
namespace {

constexpr char16_t kSprintKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Sprint.exe";

class FineReaderRun : public BridgeTest {
 protected:
  int Run(const std::string& input, const std::string& output) {
    COcrEngine engine;
    engine.SetLanguage(u"Turkish");
    return engine.RunFineReader(platform::FromUtf8(input).c_str(), platform::FromUtf8(output).c_str());
  }
  void RegisterSprintFolder(const std::u16string& folder) {
    platform::RegistryValue value{platform::RegistryType::String, {}};
    for (const char16_t unit : folder + u'\0') {
      value.data.push_back(static_cast<uint8_t>(unit & 0xFF));
      value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    ASSERT_TRUE(platform::RegistryKey::Create(kSprintKey)->Set(u"Path", value));
  }
};

TEST_F(FineReaderRun, ProgramGetsExactlyTheBridgesArguments) {
  RegisterFakeEngines();
  const test_support::ScopedEnvironment noTunables("GLIBC_TUNABLES", std::nullopt);
  const std::string input = work_.Join("kart \"1\" (ön) İŞ.tif");
  const std::string output = work_.Join("sonuç dosyası.pdf");
  const std::string folderBefore = std::filesystem::current_path();

  EXPECT_EQ(Run(input, output), 1);

  EXPECT_EQ(Log(), (std::vector<std::string>{"program=sprint", "arg=" + input, "arg=/Lang", "arg=Turkish", "arg=/out",
                                             "arg=" + output, "cwd=" + folderBefore, "OMP_THREAD_LIMIT=1",
                                             "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}));
  // The host's own current folder is left alone.
  EXPECT_EQ(std::filesystem::current_path(), folderBefore);
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(FineReaderRun, NothingToRunShowsTheSetupBox) {
  const std::string input = work_.Join("in.tif");
  const std::string output = work_.Join("out.pdf");
  struct Case {
    const char* what;
    std::optional<std::u16string> folder;
  };
  const Case cases[] = {
      {"no App Paths key", std::nullopt},
      {"a folder without the program", platform::FromUtf8(work_.Join("empty"))},
      {"a relative folder", u"engines"},
      {"a folder longer than 260 bytes", u"/" + std::u16string(140, u'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    if (c.folder) RegisterSprintFolder(*c.folder);
    EXPECT_EQ(Run(input, output), 0);
    ASSERT_EQ(boxes_.count(), 1u);
    EXPECT_EQ(boxes_.requests()[0].text, u"please setup readiris or FineReader!");
    EXPECT_EQ(boxes_.requests()[0].caption, u"error");
  }
  EXPECT_TRUE(Log().empty());
}

TEST_F(FineReaderRun, EngineTimeLimitComesFromTheSettingsFile) {
  const struct {
    const char* ini;
    const char* seconds;
  } cases[] = {
      {"", "60"},
      {"[cfg]\nEngineTimeLimit=5\n", "5"},
      {"[CFG]\nenginetimelimit = 86400\n", "86400"},
      {"[cfg]\nEngineTimeLimit=0\n", "60"},
      {"[cfg]\nEngineTimeLimit=-3\n", "60"},
      {"[cfg]\nEngineTimeLimit=86401\n", "60"},
      {"[cfg]\nEngineTimeLimit=soon\n", "60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    EXPECT_EQ(RunProbe(c.ini, {"limit"}), c.seconds);
  }
}

}  // namespace
}  // namespace bridge_tests
