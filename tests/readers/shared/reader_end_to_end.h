#pragma once
// The fixture both readers' end-to-end tests stand on: the real engines
// registered in a private machine root, a work folder for scans, settings
// and results, TMPDIR pointed at a folder that must be empty after every
// call, and the caller's result buffer filled with '#' to see what the
// reader touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/register/engine_registration.h"
#include "platform/text.h"
#include "tests/readers/shared/card_scans.h"
#include "tests/support/test_support.h"

inline constexpr uint32_t kBufferUnits = 255;

using ReaderEntry = int32_t (*)(const char16_t* imagePath, const char16_t* iniPath, char16_t* resultPath,
                                uint32_t resultCount);

class ReaderEndToEndTest : public ::testing::Test {
 protected:
  // `iniStem` names the INI argument ("ID4123"); `sideSuffixes` the letters
  // of its side settings files ("WF", ... or "F", "B").
  ReaderEndToEndTest(ReaderEntry entry, std::string iniStem, std::vector<std::string> sideSuffixes)
      : entry_(entry), iniStem_(std::move(iniStem)), sideSuffixes_(std::move(sideSuffixes)) {}

  static void SetUpTestSuite() { cardgen::EnsureGuiApplication(); }

  void SetUp() override {
    std::string error;
    const std::string bin = test_support::BinPath("");
    ASSERT_TRUE(engine_registration::RegisterEngines(bin.substr(0, bin.size() - 1), &error)) << error;
    std::fill(std::begin(buffer_), std::end(buffer_), u'#');
  }
  void TearDown() override {
    EXPECT_TRUE(std::filesystem::is_empty(temp_.path())) << "a temporary file was left behind";
  }

  // The shipped side settings files copied into the work folder, each with
  // `extra` appended; returns the INI argument that leads to them.
  std::string ShippedSettingsWith(const std::string& extra) {
    for (const std::string& suffix : sideSuffixes_) {
      const std::string name = iniStem_ + suffix + ".ini";
      test_support::WriteBytes(work_.Join(name), test_support::ReadBytes(test_support::BinPath(name)) + "\n" + extra);
    }
    return work_.Join(iniStem_ + ".ini");
  }
  // The shipped side settings files copied into the work folder with the
  // line `from` changed to `to` (a key's first line counts, so a line
  // appended after it would not).
  std::string ShippedSettingsChanging(const std::string& from, const std::string& to) {
    for (const std::string& suffix : sideSuffixes_) {
      const std::string name = iniStem_ + suffix + ".ini";
      std::string text = test_support::ReadBytes(test_support::BinPath(name));
      const std::size_t at = text.find("\n" + from + "\n");
      EXPECT_NE(at, std::string::npos) << name << " has no line " << from;
      if (at != std::string::npos) text.replace(at + 1, from.size(), to);
      test_support::WriteBytes(work_.Join(name), text);
    }
    return work_.Join(iniStem_ + ".ini");
  }
  int32_t Read(const std::string& image, const std::string& ini, uint32_t count = kBufferUnits) {
    const std::u16string wideImage = platform::FromUtf8(image), wideIni = platform::FromUtf8(ini);
    return entry_(wideImage.c_str(), ini.empty() ? nullptr : wideIni.c_str(), buffer_, count);
  }
  bool BufferUntouched() const {
    return std::all_of(std::begin(buffer_), std::end(buffer_), [](char16_t c) { return c == u'#'; });
  }
  std::string Buffer() const { return platform::ToUtf8(buffer_); }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder work_;  // scans, settings and result files
  test_support::ScopedTempFolder temp_;  // TMPDIR: must be empty after every call
  test_support::ScopedEnvironment tmpdir_{"TMPDIR", temp_.path()};
  char16_t buffer_[kBufferUnits + 1];

 private:
  ReaderEntry entry_;
  std::string iniStem_;
  std::vector<std::string> sideSuffixes_;
};
