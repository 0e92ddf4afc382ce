// The ReadIris DDE conversation, against a recording server in the test
// process or the recording ReadIris program started from "readiris.ini".
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "bridge_fixture.h"
#include "ocrbridge/ocr_engine.h"
#include "platform/dde_client.h"
#include "platform/text.h"

namespace bridge_tests {
namespace {

using platform::DdeAnswer;

struct Box {
  std::u16string text, caption;
  bool operator==(const Box&) const = default;
};

std::vector<Box> Shown(const test_support::RecordingMessageBoxes& boxes) {
  std::vector<Box> shown;
  for (const auto& request : boxes.requests()) shown.push_back({request.text, request.caption});
  return shown;
}

class ReadIrisConversation : public BridgeTest {
 protected:
  int Run(COcrEngine& engine, const std::string& input, const std::string& output) {
    return engine.RunReadIris(platform::FromUtf8(input).c_str(), platform::FromUtf8(output).c_str());
  }
  std::string input_ = work_.Join("kart ön İŞ.tif");
};

TEST_F(ReadIrisConversation, RunningServerGetsEveryCommandInOrderWithoutHide) {
  RecordingServer server;
  struct Case {
    std::string output, format;
    bool pdf;
  };
  const Case cases[] = {{work_.Join("out.PDF"), "[fmttext](54,1,0)", true},
                        {work_.Join("class area.rtf"), "[fmttext](28,1,0)", false}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    COcrEngine engine;
    engine.SetLanguage(u"turkish");
    EXPECT_EQ(Run(engine, input_, c.output), 1);
    EXPECT_TRUE(test_support::FileExists(c.output));
    engine.Close();
    const auto job = JobSequence(c.format, c.pdf, c.output, input_);
    expected.insert(expected.end(), job.begin(), job.end());
    expected.push_back("[ENDAPPLICATION]");
  }
  EXPECT_EQ(server.commands(), expected);
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(ReadIrisConversation, NotProcessedAnswersStillGiveOne) {
  RecordingServer server(DdeAnswer::NotProcessed);
  COcrEngine engine;
  EXPECT_EQ(Run(engine, input_, work_.Join("out.pdf")), 1);
}

TEST_F(ReadIrisConversation, FailedScanOrOcrGivesZeroAndKeepsTheConversation) {
  RecordingServer server(DdeAnswer::Failed);
  COcrEngine engine;
  EXPECT_EQ(Run(engine, input_, work_.Join("out.pdf")), 0);
  EXPECT_EQ(server.commands().back(), "[scan_multipage]");
  engine.Close();
  EXPECT_EQ(server.commands().back(), "[ENDAPPLICATION]");
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(ReadIrisConversation, MissingOutputAfterOcrClosesTheConversation) {
  RecordingServer server(DdeAnswer::Taken, /*writeOutput=*/false);
  COcrEngine engine;
  EXPECT_EQ(Run(engine, input_, work_.Join("out.pdf")), 1);
  const auto commands = server.commands();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[commands.size() - 2], "[ocr]");
  EXPECT_EQ(commands.back(), "[ENDAPPLICATION]");
  engine.Close();  // nothing more to say
  EXPECT_EQ(server.commands().size(), commands.size());
}

TEST_F(ReadIrisConversation, StartsTheRegisteredProgramAndHidesItFirst) {
  RegisterFakeEngines();
  const std::string output = work_.Join("out.pdf");
  {
    COcrEngine engine;
    engine.SetLanguage(u"Turkish");
    EXPECT_EQ(Run(engine, input_, output), 1);
    engine.Close();
  }
  std::vector<std::string> expected = {"program=ReadIris -nologo", "[HIDE]"};
  const auto job = JobSequence("[fmttext](54,1,0)", true, output, input_);
  expected.insert(expected.end(), job.begin(), job.end());
  expected.push_back("[ENDAPPLICATION]");
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(ReadIrisConversation, RefusesPathsThatWouldChangeTheCommand) {
  RecordingServer server;
  const std::string output = work_.Join("old.pdf");
  test_support::WriteBytes(output, "earlier result");
  COcrEngine engine;
  EXPECT_EQ(Run(engine, work_.Join("x),NEW)[ocr]([input](y.tif"), output), 0);
  EXPECT_EQ(Run(engine, input_, work_.Join("a,b.pdf")), 0);
  EXPECT_TRUE(server.commands().empty());
  EXPECT_EQ(test_support::ReadBytes(output), "earlier result");
  ASSERT_EQ(boxes_.count(), 2u);
  EXPECT_EQ(boxes_.requests()[0].caption, u"Korvella");
}

TEST_F(ReadIrisConversation, FailureBoxesAndCaptions) {
  const std::string output = work_.Join("out.pdf");
  {
    SCOPED_TRACE("no server and no readiris.ini");
    COcrEngine engine;
    EXPECT_EQ(Run(engine, input_, output), 0);
    EXPECT_EQ(Shown(boxes_), (std::vector<Box>{{u"please setup readiris or FineReader!", u"error"}}));
  }
  boxes_.Clear();
  {
    SCOPED_TRACE("readiris.ini names a folder without the program");
    test_support::WriteBytes(root_.WindowsFolder() + "/readiris.ini",
                             "[Readiris]\ncurrent-version-path=" + work_.Join("nothing here") + "\n");
    COcrEngine engine;
    EXPECT_EQ(Run(engine, input_, output), 0);
    EXPECT_EQ(Shown(boxes_), (std::vector<Box>{{u"Cannot connect with ReadIris.EXE!", u"Korvella"}}));
    EXPECT_EQ(boxes_.requests()[0].icon, platform::BoxIcon::Warning);
  }
  boxes_.Clear();
  {
    SCOPED_TRACE("the socket folder is open to others: no client registration");
    ::unlink((root_.WindowsFolder() + "/readiris.ini").c_str());
    ASSERT_EQ(::chmod(platform::DdeFolderPath().c_str(), 0755), 0);
    COcrEngine engine;
    EXPECT_EQ(Run(engine, input_, output), 0);
    EXPECT_EQ(Shown(boxes_), (std::vector<Box>{{u"Could not initialize client!", u"DDE"},
                                               {u"please setup readiris or FineReader!", u"error"}}));
  }
}

}  // namespace
}  // namespace bridge_tests
