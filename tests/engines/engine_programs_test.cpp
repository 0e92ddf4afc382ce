// The real engine programs on rendered Turkish pages: sprint by its command
// line, ReadIris over the DDE stand-in; PDF read back with CPageText.
#include <gtest/gtest.h>

#include <allheaders.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "outside/page_text.h"
#include "platform/dde_client.h"
#include "platform/files.h"
#include "platform/machine_root.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "tests/engines/support/rendered_text.h"
#include "tests/support/test_support.h"

namespace {

using ocr_test_images::MismatchedLines;
using ocr_test_images::TurkishCardLines;

class EnginePrograms : public ::testing::Test {
 protected:
  platform::WaitResult RunSprint(const std::vector<std::string>& args) {
    auto child = platform::ChildProcess::Spawn(test_support::BinPath("sprint"), args);
    EXPECT_TRUE(child);
    return child ? child->Wait() : platform::WaitResult{};
  }
  // Runs sprint with its standard error going to a file; returns what it wrote there.
  std::string RunSprintCapturingErrors(const std::vector<std::string>& args, platform::WaitResult* result) {
    const std::string errors = work_.Join("stderr.txt");
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(file, 0);
    ::dup2(file, 2);
    ::close(file);
    *result = RunSprint(args);
    ::dup2(saved, 2);
    ::close(saved);
    return test_support::ReadBytes(errors);
  }
  std::string PdfText(const std::string& path) {
    return platform::ToUtf8(ReadPdfText(platform::FromUtf8(path).c_str()));
  }

  test_support::ScopedMachineRoot root_;
  test_support::ScopedTempFolder work_;
};

TEST_F(EnginePrograms, SprintWritesAPdfWhoseTextReadsBack) {
  const std::string input = work_.Join("kart 1.tif");
  const std::string output = work_.Join("kart 1.pdf");
  ocr_test_images::SaveTextPage(TurkishCardLines(), input);
  const platform::WaitResult result = RunSprint({input, "/Lang", "Turkish", "/out", output});
  EXPECT_EQ(result.outcome, platform::WaitOutcome::Exited);
  EXPECT_EQ(result.code, 0);
  const std::string text = PdfText(output);
  EXPECT_TRUE(MismatchedLines(text, TurkishCardLines()).empty()) << text;
}

// The host shows whatever the engine prints; the library's notes ("Empty
// page!!", "Detected 12 diacritics", Leptonica's errors) must not get there,
// while the engine's own reason for a failure must.
TEST_F(EnginePrograms, SprintKeepsLibraryChatterOffStandardError) {
  const std::string card = work_.Join("kart.tif");
  ocr_test_images::SaveTextPage(TurkishCardLines(), card);
  const std::string blank = work_.Join("blank.tif");
  Pix* white = pixCreate(900, 600, 1);
  pixSetResolution(white, 300, 300);
  ASSERT_EQ(pixWrite(blank.c_str(), white, IFF_TIFF_G4), 0);
  pixDestroy(&white);
  struct Case {
    std::string input;
    int code;
    const char* errors;
  };
  for (const Case& c :
       {Case{card, 0, ""}, Case{blank, 0, ""}, Case{work_.Join("missing.tif"), 1, "sprint: cannot read the image"}}) {
    SCOPED_TRACE(c.input);
    const std::string output = work_.Join("out.pdf");
    platform::WaitResult result;
    const std::string errors = RunSprintCapturingErrors({c.input, "/Lang", "Turkish", "/out", output}, &result);
    EXPECT_EQ(result.outcome, platform::WaitOutcome::Exited);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(errors.substr(0, std::string(c.errors).size()), c.errors);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), c.code == 0 ? 0 : 1) << errors;
    EXPECT_EQ(test_support::FileExists(output), c.code == 0);
    platform::DeleteFileIfExists(output);
  }
}

TEST_F(EnginePrograms, SprintReadsTurnedPagesTheRightWayUp) {
  struct Case {
    int turn;
    const char* output;
  };
  for (const Case& c : {Case{180, "upside down.rtf"}, Case{90, "quarter.txt"}}) {
    SCOPED_TRACE(c.turn);
    const std::string input = work_.Join("turned.bmp");
    ocr_test_images::SaveTextPage(TurkishCardLines(), input, c.turn);
    EXPECT_EQ(RunSprint({input, "/Lang", "turkish", "/out", work_.Join(c.output)}).code, 0);
    const std::string written = test_support::ReadBytes(work_.Join(c.output));
    if (c.turn == 180) {
      // The class reader takes the RTF's first character.
      EXPECT_EQ(written.substr(written.find("\\fs24 ") + 6, 6), "T.C. K") << written;
      EXPECT_NE(written.find("SOYADI \\u199?EL\\u304?K\\u214?Z\\par"), std::string::npos) << written;
    } else {
      EXPECT_TRUE(MismatchedLines(written, TurkishCardLines()).empty()) << written;
    }
  }
}

// A worn licence back as the reader hands it over (generated, cleaned,
// upside down), its seal's ring left in dashes beside the lines: found as
// blocks, the lines split around the ring and half of them were lost, and
// no turn was read clearly better.
TEST_F(EnginePrograms, SprintReadsEveryLineOfAWornCardBackBesideItsSeal) {
  const std::string output = work_.Join("back.txt");
  ASSERT_EQ(RunSprint({SAMPLES_DIR "/worn_licence_back_upside_down.tif", "/Lang", "Turkish", "/out", output}).code, 0);
  const std::string text = test_support::ReadBytes(output);
  for (const char* value :
       {"93376203946", "İSTANBUL", "ÜMRANİYE", "İNÖNÜ", "157", "698", "EMRE", "GÜLŞEN", "ANKARA", "673"})
    EXPECT_NE(text.find(value), std::string::npos) << value << " in\n" << text;
}

// A licence's class area holds only its letter(s), large, with a margin:
// no block of text for the page layout to find, yet the letter must be read.
TEST_F(EnginePrograms, SprintReadsALoneLargeLetter) {
  struct Case {
    const char* text;
    const char* family;
    bool bold;
    const char* output;
  };
  for (const Case& c : {Case{"B", "DejaVu Serif", true, "class.rtf"}, Case{"E", "Liberation Serif", false, "class.rtf"},
                        Case{"E", "DejaVu Serif", false, "class.txt"}, Case{"A2", "DejaVu Sans", true, "class.rtf"}}) {
    SCOPED_TRACE(std::string(c.text) + " in " + c.family + (c.bold ? " bold" : ""));
    const std::string input = work_.Join("class.bmp");
    ocr_test_images::SaveLoneLetter(c.text, c.family, c.bold, input);
    EXPECT_EQ(RunSprint({input, "/Lang", "Turkish", "/out", work_.Join(c.output)}).code, 0);
    const std::string written = test_support::ReadBytes(work_.Join(c.output));
    const std::size_t start = std::string(c.output).ends_with(".rtf") ? written.find("\\fs24 ") + 6 : 0;
    EXPECT_EQ(written.substr(start, std::string(c.text).size() + 1), std::string(c.text) + (start ? "\\" : "\n"))
        << written;
    platform::DeleteFileIfExists(work_.Join(c.output));
  }
}

// Each page of a multi-page TIFF is read on its own, in its own way: the
// licence reader sends a card side with its class area behind it.
TEST_F(EnginePrograms, SprintReadsEveryPageOfATiff) {
  const std::string side = work_.Join("side.tif");
  const std::string letter = work_.Join("letter.bmp");
  ocr_test_images::SaveTextPage(TurkishCardLines(), side, 180);
  ocr_test_images::SaveLoneLetter("B", "DejaVu Serif", true, letter);
  const std::string both = work_.Join("both.tif");
  for (const auto& [page, mode] : {std::pair{side, "w"}, std::pair{letter, "a"}}) {
    Pix* pix = pixRead(page.c_str());
    ASSERT_NE(pix, nullptr);
    ASSERT_EQ(pixWriteTiff(both.c_str(), pix, IFF_TIFF_G4, mode), 0);
    pixDestroy(&pix);
  }
  ASSERT_EQ(RunSprint({both, "/Lang", "Turkish", "/out", work_.Join("both.pdf")}).code, 0);
  const std::u16string pdf = platform::FromUtf8(work_.Join("both.pdf"));
  const std::optional<std::u16string> first = ReadPdfPageText(pdf.c_str(), 0);
  const std::optional<std::u16string> second = ReadPdfPageText(pdf.c_str(), 1);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(MismatchedLines(platform::ToUtf8(*first), TurkishCardLines()).empty()) << platform::ToUtf8(*first);
  EXPECT_EQ(second->substr(0, 2), u"B\n");
  EXPECT_EQ(ReadPdfPageText(pdf.c_str(), 2), std::nullopt);

  ASSERT_EQ(RunSprint({both, "/Lang", "Turkish", "/out", work_.Join("both.txt")}).code, 0);
  const std::string text = test_support::ReadBytes(work_.Join("both.txt"));
  EXPECT_TRUE(MismatchedLines(text, [] {
                auto lines = TurkishCardLines();
                lines.push_back("B");
                return lines;
              }()).empty())
      << text;
  EXPECT_EQ(text.substr(text.size() - 2), "B\n");
}

TEST_F(EnginePrograms, SprintRefusesBadCallsAndWritesNothing) {
  const std::string output = work_.Join("out.pdf");
  EXPECT_EQ(RunSprint({work_.Join("missing.tif"), "/Lang", "Turkish", "/out", output}).code, 1);
  EXPECT_EQ(RunSprint({work_.Join("x.tif"), "/out", output}).code, 2);
  EXPECT_EQ(RunSprint({work_.Join("x.tif"), "/Lang", "Klingon", "/out", output}).code, 2);
  EXPECT_EQ(RunSprint({work_.Join("x.tif"), "/Lang", "Turkish", "/out", work_.Join("out.doc")}).code, 2);
  EXPECT_FALSE(test_support::FileExists(output));
}

TEST_F(EnginePrograms, ReadIrisServesTheConversationAndEndsOnRequest) {
  const std::string input = work_.Join("kart.tif");
  const std::string output = work_.Join("kart.pdf");
  ocr_test_images::SaveTextPage(TurkishCardLines(), input, 180);
  auto engine =
      platform::ChildProcess::Spawn(test_support::BinPath("ReadIris"), {"-nologo"}, {{"OMP_THREAD_LIMIT=1"}, ""});
  ASSERT_TRUE(engine);
  const auto client = platform::DdeClient::Register();
  ASSERT_TRUE(client);
  std::unique_ptr<platform::DdeConversation> conversation;
  for (int attempt = 0; attempt < 500 && !conversation; ++attempt) {
    conversation = client->Connect("IRIS", "IOCR");
    if (!conversation) usleep(10000);
  }
  ASSERT_TRUE(conversation);
  const std::chrono::minutes limit(2);
  for (const std::string& command : std::vector<std::string>{
           "[LANGUAGE_OCR](30)", "[AUTO_ORIENTATION](on)", "[PAGE_DESKEW](on)", "[fmttext](54,1,0)",
           "[output](" + output + ",NEW)", "[input](" + input + ")", "[scan_multipage]", "[ocr]"}) {
    EXPECT_EQ(conversation->Execute(command + '\0', limit), platform::DdeAnswer::Taken) << command;
  }
  EXPECT_EQ(conversation->Execute("[BOGUS](1)", limit), platform::DdeAnswer::NotProcessed);
  const std::string text = PdfText(output);
  EXPECT_TRUE(MismatchedLines(text, TurkishCardLines()).empty()) << text;

  EXPECT_EQ(conversation->Execute("[ENDAPPLICATION]", limit), platform::DdeAnswer::Taken);
  conversation.reset();
  const platform::WaitResult ended = engine->Wait(std::chrono::seconds(30));
  EXPECT_EQ(ended.outcome, platform::WaitOutcome::Exited);
  EXPECT_EQ(ended.code, 0);
  EXPECT_FALSE(client->Connect("IRIS", "IOCR"));  // the service is given up
}

TEST_F(EnginePrograms, InstallScriptPutsTheEnginesWhereTheBridgeLooks) {
  auto install = platform::ChildProcess::Spawn("/bin/bash", {INSTALL_ENGINES_SCRIPT, test_support::BinPath("")});
  ASSERT_TRUE(install);
  EXPECT_EQ(install->Wait().code, 0);
  const std::string engines = root_.path() + "/engines";
  for (const char* program : {"sprint", "ReadIris", "libScandeskPlatform.so"}) {
    EXPECT_TRUE(test_support::FileExists(engines + "/" + program)) << program;
  }
  EXPECT_EQ(
      platform::QueryRegistryString(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Sprint.exe", u"Path"),
      platform::FromUtf8(engines));
  EXPECT_EQ(test_support::ReadBytes(platform::WindowsFolder() + "/readiris.ini"),
            "[Readiris]\r\ncurrent-version-path=" + engines + "\r\n");
  // The installed copy runs on its own.
  EXPECT_EQ(platform::ChildProcess::Spawn(engines + "/sprint", {"only", "two"})->Wait().code, 2);
}

TEST_F(EnginePrograms, UnregisterRemovesBothRegistrationsAndNothingElse) {
  const std::string tool = test_support::BinPath("scandesk-register-engines");
  ASSERT_EQ(platform::ChildProcess::Spawn(tool, {test_support::BinPath("")})->Wait().code, 0);
  test_support::WriteBytes(platform::WindowsFolder() + "/other.ini", "[cfg]\n");
  for (int round = 0; round < 2; ++round) {  // a second removal finds nothing and is fine
    EXPECT_EQ(platform::ChildProcess::Spawn(tool, {"--unregister"})->Wait().code, 0);
    EXPECT_FALSE(
        platform::QueryRegistryString(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Sprint.exe", u"Path"));
    EXPECT_FALSE(test_support::FileExists(platform::WindowsFolder() + "/readiris.ini"));
  }
  EXPECT_TRUE(test_support::FileExists(platform::WindowsFolder() + "/other.ini"));
}

TEST_F(EnginePrograms, EveryProgramAnswersHelpWithoutStartingWork) {
  for (const char* program : {"sprint", "ReadIris", "scandesk-register-engines"}) {
    SCOPED_TRACE(program);
    platform::SpawnOptions options;
    options.endsWithStarter = true;  // one that serves instead is killed with the test
    auto child = platform::ChildProcess::Spawn(test_support::BinPath(program), {"--help"}, options);
    ASSERT_TRUE(child);
    const platform::WaitResult ended = child->Wait(std::chrono::seconds(30));
    EXPECT_EQ(ended.outcome, platform::WaitOutcome::Exited);
    EXPECT_EQ(ended.code, 0);
  }
  EXPECT_FALSE(test_support::FileExists(root_.path() + "/registry")) << "--help registered something";
}

}  // namespace
