// fnTEXTMILL: image file in, UTF-16 text file out, with the real engines and
// with the recording ones.
#include <gtest/gtest.h>

#include <allheaders.h>

#include "bridge_fixture.h"
#include "ocrbridge/textmill/textmill.h"
#include "platform/text.h"
#include "tests/engines/support/rendered_text.h"

namespace bridge_tests {
namespace {

std::u16string FromUtf16Le(const std::string& bytes) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  return text;
}

void SaveBlankImage(const std::string& path) {
  Pix* pix = pixCreate(40, 20, 1);
  ASSERT_EQ(pixWrite(path.c_str(), pix, IFF_BMP), 0);
  pixDestroy(&pix);
}

int32_t RunTextMill(const std::string& path) { return fnTEXTMILL(platform::FromUtf8(path).c_str()); }

using TextMill = BridgeTest;

TEST_F(TextMill, RefusesBadInputBeforeAnyEngineRuns) {
  RegisterFakeEngines();
  EXPECT_EQ(fnTEXTMILL(nullptr), -100);

  test_support::WriteBytes(work_.Join("notes.txt"), "not an image");
  EXPECT_EQ(RunTextMill(work_.Join("notes.txt")), -200);
  EXPECT_EQ(RunTextMill(work_.Join("missing.bmp")), -200);
  EXPECT_EQ(test_support::ReadBytes(work_.Join("notes.txt")), "not an image");
  EXPECT_FALSE(test_support::FileExists(work_.Join("notes.pdf")));
  EXPECT_FALSE(test_support::FileExists(work_.Join("missing.txt")));

  SaveBlankImage(work_.Join("card.bmp"));
  MakeRegistryReadOnly(root_.path());
  EXPECT_EQ(RunTextMill(work_.Join("card.bmp")), -300);
  EXPECT_FALSE(test_support::FileExists(work_.Join("card.txt")));
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(TextMill, EngineWithoutOutputGivesEmptyTextAndTheTifRule) {
  RegisterFakeEngines();  // writes something that is no PDF
  const std::string input = work_.Join("kart 1.bmp");
  SaveBlankImage(input);
  test_support::WriteBytes(work_.Join("kart 1.tif"), "older working image");

  EXPECT_EQ(RunTextMill(input), 1);

  EXPECT_TRUE(test_support::FileExists(work_.Join("kart 1.txt")));
  EXPECT_EQ(test_support::ReadBytes(work_.Join("kart 1.txt")), "");
  EXPECT_FALSE(test_support::FileExists(work_.Join("kart 1.pdf")));
  EXPECT_FALSE(test_support::FileExists(work_.Join("kart 1.tif")));  // deleted: key "f" reads 0
  EXPECT_TRUE(test_support::FileExists(input));                      // the input stays
  ASSERT_GE(Log().size(), 4u);
  EXPECT_EQ(Log()[3], "arg=Turkish");  // "lng" defaults to Turkish
}

TEST_F(TextMill, RealEngineTurnsATurkishPageIntoUtf16Text) {
  RegisterRealEngines();
  const std::string input = work_.Join("sayfa.tif");
  ocr_test_images::SaveTextPage(ocr_test_images::TurkishCardLines(), input);

  EXPECT_EQ(RunTextMill(input), 1);

  const std::string bytes = test_support::ReadBytes(work_.Join("sayfa.txt"));
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.size() % 2, 0u);
  EXPECT_NE(bytes.substr(0, 2), "\xFF\xFE");  // no byte-order mark
  const std::string text = platform::ToUtf8(FromUtf16Le(bytes));
  EXPECT_TRUE(ocr_test_images::MismatchedLines(text, ocr_test_images::TurkishCardLines()).empty()) << text;
  EXPECT_FALSE(test_support::FileExists(work_.Join("sayfa.pdf")));
  EXPECT_FALSE(test_support::FileExists(input));  // a ".tif" input is the ".tif" file
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(TextMill, RealDdeEngineAndKeyFKeepsTheTif) {
  RegisterRealEngines();
  const std::string input = work_.Join("sayfa.tif");
  ocr_test_images::SaveTextPage(ocr_test_images::TurkishCardLines(), input);

  EXPECT_EQ(RunProbe("[cfg]\ng=1\nf=1\nlng=Turkish\n", {"textmill", input}), "1");

  const std::string text = platform::ToUtf8(FromUtf16Le(test_support::ReadBytes(work_.Join("sayfa.txt"))));
  EXPECT_TRUE(ocr_test_images::MismatchedLines(text, ocr_test_images::TurkishCardLines()).empty()) << text;
  EXPECT_FALSE(test_support::FileExists(work_.Join("sayfa.pdf")));
  EXPECT_TRUE(test_support::FileExists(input));
}

}  // namespace
}  // namespace bridge_tests
