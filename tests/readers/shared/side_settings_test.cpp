// Side settings files read into their struct and checked, on real files.
#include "readers/shared/side_settings.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_support.h"

namespace {

TEST(SideSettings, NumbersAreWholeNumbersOnly) {
  struct Case {
    std::u16string_view text;
    std::optional<int32_t> number;
  } const cases[] = {
      {u"110", 110},
      {u" 7\t", 7},
      {u"+5", 5},
      {u"-100", -100},
      {u"0", 0},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"2147483648", {}},
      {u"99999999999999999999", {}},
      {u"", {}},
      {u"-", {}},
      {u"12abc", {}},
      {u"abc", {}},
      {u"1 2", {}},
      {u"1.5", {}},
      {u"7 ; note", {}},
      {u"\u0661", {}},  // an Arabic-Indic one is no digit here
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSettingsNumber(c.text), c.number) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(SideSettings, EveryKeyOnceWithItsDefaultInsideItsRange) {
  const SideSettings defaults;
  std::set<std::u16string_view> names;
  for (const SideSettingsKey& key : SideSettingsKeys()) {
    EXPECT_TRUE(names.insert(key.name).second) << "twice: " << std::string(key.name.begin(), key.name.end());
    EXPECT_LE(key.lowest, defaults.*key.value);
    EXPECT_GE(key.highest, defaults.*key.value);
  }
  EXPECT_EQ(names.size(), 27u);
  SettingsProblems problems;
  ValidateSideSettings(defaults, problems);
  EXPECT_TRUE(problems.empty());
}

class SideSettingsFileTest : public ::testing::Test {
 protected:
  // Reads and validates `text` as a settings file; the problems found.
  SettingsProblems Problems(const std::string& text, SideSettings* read = nullptr) {
    test_support::WriteBytes(path_, text);
    SettingsProblems problems;
    const SideSettings settings = ReadSideSettings(path_, problems);
    ValidateSideSettings(settings, problems);
    if (read) *read = settings;
    return problems;
  }

  test_support::ScopedTempFolder folder_;
  std::string path_ = folder_.Join("DL4123F.ini");
};

TEST_F(SideSettingsFileTest, KeysAreReadIntoTheirMembers) {
  SideSettings read;
  EXPECT_TRUE(Problems("[cfg]\nc=100\nh=1\nh1=25\nh2=-25\nh3=0\nd=3\ne=95\ne3=170\nh4=80\nh5=80\nf=1\nOFN=2\n"
                       "s=\ng=300\nn=1\nv=45\nw=30\nl=1\n",  // s empty: the default
                       &read)
                  .empty());
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.saturation, 100);
  EXPECT_EQ(read.colourChange, 1);
  EXPECT_EQ(read.colourChangeRed, 25);
  EXPECT_EQ(read.colourChangeGreen, -25);
  EXPECT_EQ(read.colourChangeBlue, 0);
  EXPECT_EQ(read.channel, 3);
  EXPECT_EQ(read.threshold, 95);
  EXPECT_EQ(read.highestThreshold, 170);
  EXPECT_EQ(read.fringeChroma, 80);
  EXPECT_EQ(read.darkInkLevel, 80);
  EXPECT_EQ(read.keepWorkingTiff, 1);
  EXPECT_EQ(read.nameAfterNumber, 2);
  EXPECT_EQ(read.smallPrintPercent, 0);
  EXPECT_EQ(read.glareAndStains, 300);
  EXPECT_EQ(read.flattenBackground, 1);
  EXPECT_EQ(read.measuredInkShare, 45);
  EXPECT_EQ(read.fadedInkShare, 30);
  EXPECT_EQ(read.clearLongLines, 1);
  EXPECT_EQ(read.autoLevels, 0) << "a missing key keeps its default";
}

TEST_F(SideSettingsFileTest, BadValuesAreReportedWithTheirKey) {
  struct Case {
    const char* file;
    const char* problem;  // empty: none
  } const cases[] = {
      {"[cfg]\ne=abc\n", "e=abc: not a whole number"},
      {"[cfg]\ne=110 ; threshold\n", "e=110 ; threshold: not a whole number"},
      {"[cfg]\nE=256\n", "e=256: outside 0..255"},  // key names ignore case
      {"[cfg]\ne=-1\n", "e=-1: outside 0..255"},
      {"[cfg]\nd=4\n", "d=4: outside 0..3"},
      {"[cfg]\na=101\n", "a=101: outside -100..100"},
      {"[cfg]\nb=-101\n", "b=-101: outside -100..100"},
      {"[cfg]\nc=200\n", "c=200: outside -100..100"},
      {"[cfg]\nh1=256\n", "h1=256: outside -510..255"},
      {"[cfg]\nh3=-511\n", "h3=-511: outside -510..255"},
      {"[cfg]\nh4=-1\n", "h4=-1: outside 0..255"},
      {"[cfg]\nh5=300\n", "h5=300: outside 0..255"},
      {"[cfg]\ne2=256\n", "e2=256: outside 0..255"},
      {"[cfg]\ne3=1000\n", "e3=1000: outside 0..255"},
      {"[cfg]\ns=100\n", "s=100: outside 0..99"},
      {"[cfg]\ng=801\n", "g=801: outside 0..800"},
      {"[cfg]\nv=100\n", "v=100: outside 0..99"},
      {"[cfg]\nOFN=yes\n", "OFN=yes: not a whole number"},
      // Switches take any whole number; only 1 switches on.
      {"[cfg]\ni=2\nz=-3\nq=7\nf=9\nOFN=-1\n", ""},
      // Keys of other sections and unknown keys are none of the reader's.
      {"[cfg]\nzz=abc\n[other]\ne=abc\n", ""},
  };
  for (const Case& c : cases) {
    const SettingsProblems problems = Problems(c.file);
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty()) << c.file;
    } else {
      EXPECT_EQ(problems, SettingsProblems{c.problem}) << c.file;
    }
  }
}

TEST_F(SideSettingsFileTest, LoadingRefusesAFileWithAnyProblem) {
  test_support::WriteBytes(path_, "[cfg]\ne=95\nd=9\n");
  EXPECT_FALSE(LoadSideSettings(path_));
  test_support::WriteBytes(path_, "[cfg]\ne=95\nd=1\n");
  const std::optional<SideSettings> loaded = LoadSideSettings(path_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->threshold, 95);
}

TEST_F(SideSettingsFileTest, WithoutAFileEveryKeyHasItsDefault) {
  for (const std::string& path : {std::string(), folder_.Join("missing.ini")}) {
    const std::optional<SideSettings> loaded = LoadSideSettings(path);
    ASSERT_TRUE(loaded) << path;
    EXPECT_FALSE(loaded->present);
    EXPECT_EQ(loaded->threshold, 110);
    EXPECT_EQ(loaded->colourChangeRed, 30);
  }
}

TEST_F(SideSettingsFileTest, TheShippedFilesAreValid) {
  for (const char* file :
       {"citizencard/settings/ID4123WF.ini", "citizencard/settings/ID4123WB.ini", "citizencard/settings/ID4123MF.ini",
        "citizencard/settings/ID4123MB.ini", "drivecard/settings/DL4123F.ini", "drivecard/settings/DL4123B.ini"}) {
    const std::string path = test_support::SourcePath(std::string("readers/") + file);
    SettingsProblems problems;
    const SideSettings settings = ReadSideSettings(path, problems);
    ValidateSideSettings(settings, problems);
    EXPECT_TRUE(settings.present) << file;
    EXPECT_TRUE(problems.empty()) << file << ": " << (problems.empty() ? "" : problems.front());
  }
}

}  // namespace
