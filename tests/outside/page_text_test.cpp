// CPageText on PDFs made by the real OCR program from rendered Turkish text,
// and on missing and broken PDFs.
#include "outside/page_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

#ifdef SCANDESK_WITH_QT
#include "tests/outside/rendered_text.h"
#endif

namespace {

// Turkish upper-case letters in their places. Tesseract's Turkish model never
// reads a word-initial soft g (no Turkish word starts with one), so the soft
// g is also checked inside words on the second page.
const std::u16string kFirstPage = u"İSTANBUL ŞİŞLİ ĞÜÇÖ";
const std::u16string kSecondPage = u"DAĞ ÇAĞLAYAN ÖĞÜT";

std::u16string Wide(const std::string& path) { return platform::FromUtf8(path); }

std::string Narrow(const std::u16string& text) { return platform::ToUtf8(text); }

std::vector<std::u16string> Words(const std::u16string& text) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (char16_t unit : text + u' ') {
    if (unit == u' ' || unit == u'\n' || unit == u'\r') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(unit);
    }
  }
  return words;
}

// Runs the OCR program as the engines do: tesseract INPUT OUTBASE -l tur pdf.
bool RunTesseract(const std::string& input, const std::string& outputBase) {
  platform::SpawnOptions options;
  options.extraEnvironment = {"OMP_THREAD_LIMIT=1"};
  auto child = platform::ChildProcess::Spawn(SCANDESK_TESSERACT, {input, outputBase, "-l", "tur", "pdf"}, options);
  if (!child) return false;
  const platform::WaitResult result = child->Wait();
  return result.outcome == platform::WaitOutcome::Exited && result.code == 0;
}

class PageTextTest : public ::testing::Test {
 protected:
  // The PDFs are made once for the whole suite: the OCR runs are the slow part.
  static void SetUpTestSuite() {
    folder_ = new test_support::ScopedTempFolder();
#ifdef SCANDESK_WITH_QT
    // Qt wants a private runtime folder; the suite's own will do.
    setenv("XDG_RUNTIME_DIR", folder_->path().c_str(), 0);
    outside_test::OffscreenGui gui;
    const bool rendered = outside_test::RenderTextLine(kFirstPage, folder_->Join("page1.png")) &&
                          outside_test::RenderTextLine(kSecondPage, folder_->Join("page2.png")) &&
                          outside_test::RenderTextLine(u" ", folder_->Join("blank.png"));
    if (!rendered) return;
    // A list of images makes one PDF page per image, in order.
    test_support::WriteBytes(folder_->Join("pages.txt"),
                             folder_->Join("page1.png") + "\n" + folder_->Join("page2.png") + "\n");
    ocrMade_ = RunTesseract(folder_->Join("pages.txt"), folder_->Join("ocr")) &&
               RunTesseract(folder_->Join("blank.png"), folder_->Join("blank"));
#endif
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  void RequireOcrPdfs() {
#ifndef SCANDESK_WITH_QT
    GTEST_SKIP() << "Qt 6 Gui is not installed: no text can be rendered";
#endif
    ASSERT_TRUE(ocrMade_) << "the OCR program did not make the test PDFs (" << SCANDESK_TESSERACT << ")";
  }

  static inline test_support::ScopedTempFolder* folder_ = nullptr;
  static inline bool ocrMade_ = false;
  test_support::ScopedMachineRoot root_;
};

TEST_F(PageTextTest, OcrPdfGivesTurkishLettersInPageOrder) {
  RequireOcrPdfs();
  const std::u16string pdf = Wide(folder_->Join("ocr.pdf"));
  auto extractor = std::make_unique<CPageText>();
  ASSERT_TRUE(extractor->ParseOcrPdf(pdf.c_str()));
  const std::u16string text(extractor->GetTextStr());
  EXPECT_EQ(int(text.size()), extractor->GetTextLength());
  SCOPED_TRACE(Narrow(text));

  // Poppler pads the gaps between words with blanks; the callers split at
  // runs of them, and so does this check.
  const std::vector<std::u16string> words = Words(text);
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[0], u"İSTANBUL");
  EXPECT_EQ(words[1], u"ŞİŞLİ");
  EXPECT_TRUE(words[2].ends_with(u"ÜÇÖ")) << Narrow(words[2]);
  EXPECT_EQ(words[3], u"DAĞ");
  EXPECT_EQ(words[4], u"ÇAĞLAYAN");
  EXPECT_EQ(words[5], u"ÖĞÜT");
  // Pages come in order, joined by a line feed; the form feeds that end
  // pages are gone.
  const size_t firstPageEnd = text.find(u"ÜÇÖ") + 3;
  const size_t secondPage = text.find(u"DAĞ");
  EXPECT_LT(firstPageEnd, secondPage);
  EXPECT_NE(text.substr(firstPageEnd, secondPage - firstPageEnd).find(u'\n'), std::u16string::npos);
  EXPECT_EQ(text.find(u'\f'), std::u16string::npos);

  // The callers' sequence gives the same text as their own copy.
  EXPECT_EQ(ReadPdfText(pdf.c_str()), text);
}

// A licence front's class area rides as a second page behind the side.
TEST_F(PageTextTest, OnePageAloneByItsIndex) {
  RequireOcrPdfs();
  const std::u16string pdf = Wide(folder_->Join("ocr.pdf"));
  const std::optional<std::u16string> first = ReadPdfPageText(pdf.c_str(), 0);
  const std::optional<std::u16string> second = ReadPdfPageText(pdf.c_str(), 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Words(*first).size(), 3u) << Narrow(*first);
  EXPECT_EQ(Words(*second), (std::vector<std::u16string>{u"DAĞ", u"ÇAĞLAYAN", u"ÖĞÜT"})) << Narrow(*second);
  EXPECT_EQ(ReadPdfPageText(pdf.c_str(), 2), std::nullopt);
  EXPECT_EQ(ReadPdfPageText(pdf.c_str(), -1), std::nullopt);
  // A page without visible text is there, and empty.
  EXPECT_EQ(ReadPdfPageText(Wide(folder_->Join("blank.pdf")).c_str(), 0), u"");
  EXPECT_EQ(ReadPdfPageText(Wide(folder_->Join("missing.pdf")).c_str(), 0), std::nullopt);
  EXPECT_EQ(ReadPdfPageText(nullptr, 0), std::nullopt);
}

TEST_F(PageTextTest, PdfWithoutTextGivesFalse) {
  RequireOcrPdfs();
  ASSERT_TRUE(test_support::FileExists(folder_->Join("blank.pdf")));
  const std::u16string pdf = Wide(folder_->Join("blank.pdf"));
  CPageText extractor;
  EXPECT_FALSE(extractor.ParseOcrPdf(pdf.c_str()));
  EXPECT_EQ(extractor.GetTextLength(), 0);
  EXPECT_EQ(ReadPdfText(pdf.c_str()), u"");
}

TEST_F(PageTextTest, MissingAndBrokenPdfsGiveFalseQuietly) {
  test_support::ScopedTempFolder files;
  std::vector<std::pair<std::string, std::string>> broken = {
      {"empty.pdf", ""},
      {"garbage.pdf", "%PDF-1.4\nthis is no PDF at all\n%%EOF\n"},
      {"text.pdf", "plain text with a pdf name\n"},
  };
  if (ocrMade_) {
    const std::string good = test_support::ReadBytes(folder_->Join("ocr.pdf"));
    broken.push_back({"half.pdf", good.substr(0, good.size() / 2)});
  }
  for (const auto& [name, bytes] : broken) test_support::WriteBytes(files.Join(name), bytes);

  std::vector<std::string> paths = {files.Join("missing.pdf"), files.path()};
  for (const auto& file : broken) paths.push_back(files.Join(file.first));
  for (const std::string& path : paths) {
    testing::internal::CaptureStderr();
    CPageText extractor;
    const bool parsed = extractor.ParseOcrPdf(Wide(path).c_str());
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(parsed) << path;
    EXPECT_EQ(extractor.GetTextLength(), 0) << path;
    ASSERT_NE(extractor.GetTextStr(), nullptr);
    EXPECT_EQ(extractor.GetTextStr()[0], u'\0');
    EXPECT_EQ(messages, "") << path;
    EXPECT_EQ(ReadPdfText(Wide(path).c_str()), u"") << path;
  }
  CPageText extractor;
  EXPECT_FALSE(extractor.ParseOcrPdf(nullptr));
}

}  // namespace
