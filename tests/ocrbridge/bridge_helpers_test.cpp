// The bridge's small helpers: path splitting, the ReadIris command texts,
// paths that could break a command, where engine programs are looked for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ocrbridge/engine_output.h"
#include "ocrbridge/engine_programs.h"
#include "ocrbridge/host_settings.h"
#include "ocrbridge/readiris_commands.h"
#include "ocrbridge/split_path.h"
#include "tests/support/test_support.h"

namespace {

TEST(SplitPath, SplitsLikeTheRunTimeLibrary) {
  struct Case {
    std::u16string path, drive, folder, name, extension;
  };
  const Case cases[] = {
      {u"C:\\scans\\card.tif", u"C:", u"\\scans\\", u"card", u".tif"},
      {u"/tmp/scan.d/card", u"", u"/tmp/scan.d/", u"card", u""},  // the only dot is in a folder
      {u"card.tar.gz", u"", u"", u"card.tar", u".gz"},
      {u"/tmp/mixed\\sep/x.PDF", u"", u"/tmp/mixed\\sep/", u"x", u".PDF"},
      {u"", u"", u"", u"", u""},
  };
  for (const Case& c : cases) {
    char16_t drive[ocrbridge::kPathPartUnits], folder[ocrbridge::kPathPartUnits], name[ocrbridge::kPathPartUnits],
        extension[ocrbridge::kPathPartUnits];
    ocrbridge::SplitPath(c.path.c_str(), drive, folder, name, extension);
    EXPECT_EQ(std::u16string(drive), c.drive);
    EXPECT_EQ(std::u16string(folder), c.folder);
    EXPECT_EQ(std::u16string(name), c.name);
    EXPECT_EQ(std::u16string(extension), c.extension);
  }
}

TEST(SplitPath, SkipsNullOutputsAndCutsLongParts) {
  const std::u16string path = u"/tmp/" + std::u16string(300, u'a') + u".tif";
  char16_t name[ocrbridge::kPathPartUnits];
  ocrbridge::SplitPath(path.c_str(), nullptr, nullptr, name, nullptr);
  EXPECT_EQ(std::u16string(name), std::u16string(255, u'a'));
}

TEST(ReadIrisCommands, LanguageNumberAndFormatByExtension) {
  EXPECT_EQ(ocrbridge::ReadIrisLanguageNumber(u"turkish"), 30);
  EXPECT_EQ(ocrbridge::ReadIrisLanguageNumber(u"TURKISH"), 30);
  EXPECT_EQ(ocrbridge::ReadIrisLanguageNumber(u"English"), 1);
  EXPECT_EQ(ocrbridge::ReadIrisLanguageNumber(u"Türkçe"), 1);

  EXPECT_EQ(ocrbridge::FormatCommandFor(u".PDF"), "[fmttext](54,1,0)");
  EXPECT_EQ(ocrbridge::FormatCommandFor(u".txt"), "[fmttext](52,1,0)");
  EXPECT_EQ(ocrbridge::FormatCommandFor(u".Rtf"), "[fmttext](28,1,0)");
  EXPECT_EQ(ocrbridge::FormatCommandFor(u".doc"), "[fmttext](20,1,0)");
  EXPECT_EQ(ocrbridge::FormatCommandFor(u".xls"), "[fmttext](34,1,0)");
  EXPECT_EQ(ocrbridge::FormatCommandFor(u".tif"), "");
  EXPECT_EQ(ocrbridge::FormatCommandFor(u""), "");

  const auto tif = ocrbridge::JobCommands(u"English", u".tif", "/o/x.tif", "/i/y.bmp");
  for (const std::string& command : tif) {
    EXPECT_EQ(command.find("[fmttext]"), std::string::npos);
    EXPECT_NE(command, "[pdf_params](on)");
  }
}

TEST(ReadIrisCommands, RefusesPathsThatCouldBreakACommand) {
  for (const std::u16string bad : {u"/t/a)b.tif", u"/t/a(b.tif", u"/t/a,b.tif", u"/t/a]b.tif", u"/t/a[b.tif",
                                   u"/t/a\"b.tif", u"/t/a\nb.tif", u"/t/a\rb.tif", u""}) {
    EXPECT_FALSE(ocrbridge::PathForCommand(bad).has_value());
  }
  EXPECT_EQ(ocrbridge::PathForCommand(u"/tmp/kart 1/İŞ ğü.tif"), "/tmp/kart 1/İŞ ğü.tif");
}

TEST(EnginePrograms, FullPathInTheRegisteredFolderOnly) {
  EXPECT_EQ(ocrbridge::ProgramInFolder("/opt/iris", "ReadIris.exe"), "/opt/iris/ReadIris");
  EXPECT_EQ(ocrbridge::ProgramInFolder("/opt/iris/", "ReadIris.EXE"), "/opt/iris/ReadIris");
  EXPECT_EQ(ocrbridge::ProgramInFolder("/opt/sprint", "sprint"), "/opt/sprint/sprint");
  EXPECT_EQ(ocrbridge::ProgramInFolder("engines", "sprint"), "");  // relative: the current folder
  EXPECT_EQ(ocrbridge::ProgramInFolder("", "sprint"), "");
  EXPECT_EQ(ocrbridge::ProgramInFolder("C:\\Sprint", "sprint"), "");
}

TEST(EnginePrograms, HugePagesJoinTheInheritedTunables) {
  EXPECT_EQ(ocrbridge::EngineTunables(nullptr), "glibc.malloc.hugetlb=1");
  EXPECT_EQ(ocrbridge::EngineTunables(""), "glibc.malloc.hugetlb=1");
  EXPECT_EQ(ocrbridge::EngineTunables("glibc.malloc.check=3"), "glibc.malloc.check=3:glibc.malloc.hugetlb=1");
  // A choice made by whoever started us stands.
  EXPECT_EQ(ocrbridge::EngineTunables("glibc.malloc.hugetlb=0"), "glibc.malloc.hugetlb=0");
}

TEST(Settings, NullArgumentsGiveMinusOne) {
  EXPECT_EQ(ocrbridge::GetSettingInt(nullptr, u"g"), -1);
  EXPECT_EQ(ocrbridge::GetSettingInt(u"cfg", nullptr), -1);
  char16_t folder[ocrbridge::kPathUnits];
  const std::u16string host = ocrbridge::GetHostDir(folder);
  ASSERT_FALSE(host.empty());
  EXPECT_EQ(host.back(), u'/');
}

TEST(EngineOutput, OnlyADocumentFrameCountsAsOutput) {
  test_support::ScopedTempFolder folder;
  const struct {
    const char* name;
    const char* file;
    std::string bytes;
    bool readable;
  } cases[] = {
      {"PDF frame", "out.pdf", "%PDF-1.4\n1 0 obj << >> endobj\n%%EOF\n", true},
      {"PDF without its end", "out.PDF", "%PDF-1.4\nthis is not a PDF\n", false},
      {"random bytes as PDF", "out.pdf", std::string("\x8f\x00\x13%PDF-%%EOF", 13), false},
      {"empty PDF", "out.pdf", "", false},
      {"RTF", "out.rtf", "{\\rtf1\\ansi B}", true},
      {"no RTF", "out.rtf", "B", false},
      {"text, even empty", "out.txt", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Join(c.file);
    test_support::WriteBytes(path, c.bytes);
    EXPECT_EQ(ocrbridge::IsReadableEngineOutput(path), c.readable);
  }
  EXPECT_FALSE(ocrbridge::IsReadableEngineOutput(folder.Join("missing.txt")));
  ASSERT_EQ(::mkfifo(folder.Join("fifo.txt").c_str(), 0600), 0);
  EXPECT_FALSE(ocrbridge::IsReadableEngineOutput(folder.Join("fifo.txt")));
}

}  // namespace
