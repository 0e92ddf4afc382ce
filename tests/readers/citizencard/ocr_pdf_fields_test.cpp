// Field lists from real PDFs: card texts rendered by text2image and
// recognised by the tesseract command into a PDF with a text layer.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/process.h"
#include "platform/text.h"
#include "readers/citizencard/ocr_pdf_fields.h"
#include "tests/support/test_support.h"

namespace {

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

bool RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  platform::SpawnOptions options;
  options.extraEnvironment = {"OMP_THREAD_LIMIT=1"};
  options.workingFolder = folder;
  auto child = platform::ChildProcess::Spawn(program, args, options);
  if (!child) return false;
  const platform::WaitResult result = child->Wait();
  return result.outcome == platform::WaitOutcome::Exited && result.code == 0;
}

class OcrPdfFieldsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test_support::ScopedTempFolder>();
    const std::string text2image = FindProgram("text2image");
    const std::string tesseract = FindProgram("tesseract");
    if (text2image.empty() || tesseract.empty()) {
      skipReason_ = "text2image or tesseract is not installed";
      return;
    }
    // The front's values as the card prints them; the back's register
    // numbers stand in wide columns, as on the card, under a line of label
    // print that survived with one label misread in capitals.
    if (!RenderPdf(text2image, tesseract, "front",
                   "A07 123456\n12345678950\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12.03.1985\n") ||
        !RenderPdf(text2image, tesseract, "back",
                   "EVLİ İSLAM\nİSTANBUL KADIKÖY\nCAFERAĞA\nCilt NG    Aile Sıra No    Sıra No\n"
                   "12      34      56\nKADIKÖY YENİLEME\n"
                   "123 15.06.2010\n") ||
        !RenderPdf(text2image, tesseract, "worn",
                   "A07 123456\n49304185225\nYILMAZ\nAYŞE\nMEHMET\nFATMA\nANKARA 12,03,1985\n")) {
      skipReason_ = "the card texts could not be rendered and recognised (font DejaVu Sans Bold missing?)";
    }
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static bool RenderPdf(const std::string& text2image, const std::string& tesseract, const std::string& name,
                        const std::string& text) {
    test_support::WriteBytes(folder_->Join(name + ".txt"), text);
    return RunProgram(text2image,
                      {"--text=" + name + ".txt", "--outputbase=" + name, "--font=DejaVu Sans Bold",
                       "--fonts_dir=/usr/share/fonts", "--ptsize=12", "--resolution=300", "--xsize=1400",
                       "--ysize=1000", "--margin=60", "--degrade_image=false"},
                      folder_->path()) &&
           RunProgram(tesseract, {name + ".tif", name, "-l", "tur", "pdf"}, folder_->path());
  }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
  }

  static std::u16string PdfPath(const std::string& name) { return platform::FromUtf8(folder_->Join(name + ".pdf")); }

  static inline std::unique_ptr<test_support::ScopedTempFolder> folder_;
  static inline std::string skipReason_;
};

TEST_F(OcrPdfFieldsTest, FrontPdfGivesTheNineValuesAndTheLastIdNumber) {
  FieldList fields;
  EXPECT_TRUE(ReadOcrPdfFields(PdfPath("front").c_str(), fields, true));
  EXPECT_EQ(fields, (FieldList{u"A07", u"123456", u"12345678950", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA",
                               u"12.03.1985"}));
  EXPECT_EQ(g_szLastIdNumber, u"12345678950");
}

// As worn print reads: the identity number with one digit read as its
// look-alike (8 as 5), the date's stops as commas.
TEST_F(OcrPdfFieldsTest, WornFrontGetsItsIdNumberAndDateMended) {
  FieldList fields;
  EXPECT_TRUE(ReadOcrPdfFields(PdfPath("worn").c_str(), fields, true));
  EXPECT_EQ(fields, (FieldList{u"A07", u"123456", u"49304185228", u"YILMAZ", u"AYŞE", u"MEHMET", u"FATMA", u"ANKARA",
                               u"12.03.1985"}));
  EXPECT_EQ(g_szLastIdNumber, u"49304185228");
}

TEST_F(OcrPdfFieldsTest, BackPdfWithColumnGapsGivesTheTwelveValuesAndKeepsTheLastIdNumber) {
  g_szLastIdNumber = u"12345678950";
  FieldList fields;
  EXPECT_TRUE(ReadOcrPdfFields(PdfPath("back").c_str(), fields, false));
  EXPECT_EQ(fields, (FieldList{u"EVLİ", u"İSLAM", u"İSTANBUL", u"KADIKÖY", u"CAFERAĞA", u"12", u"34", u"56", u"KADIKÖY",
                               u"YENİLEME", u"123", u"15.06.2010"}));
  EXPECT_EQ(g_szLastIdNumber, u"12345678950");
}

TEST(OcrPdfFieldsWithoutText, StrayWordsBesideValuesGo) {
  struct Case {
    std::u16string text, expected;
  };
  const Case cases[] = {
      {u"BODRUM Oo \u00c7O\u011eALTMA\r\nZONGULDAK O\n", u"BODRUM \u00c7O\u011eALTMA\r\nZONGULDAK\n"},
      {u"O\nORDU OSMAN\n", u"O\nORDU OSMAN\n"},  // alone on its line, or part of a name
      {u"OOOO ORDU\n", u"OOOO ORDU\n"},          // four are no gap scrap
      // label print beside values; small letters alike in both sizes do not count
      {u"1.6. Kiml\u0131k Na 67862310272\nbaa\u0131 KAD\u0130R\n", u"1.6. Na 67862310272\nKAD\u0130R\n"},
      {u"Do\u011fum Yeri\nco\u015fkun \u00dcM\u0130T\n", u"\nco\u015fkun \u00dcM\u0130T\n"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    std::u16string text = c.text;
    EXPECT_EQ(RemoveStrayIdWords(text), c.expected);
  }
}

TEST(OcrPdfFieldsWithoutText, MissingPdfGivesEmptyValues) {
  test_support::ScopedTempFolder folder;
  const std::u16string missing = platform::FromUtf8(folder.Join("missing.pdf"));
  g_szLastIdNumber = u"12345678950";
  FieldList fields;
  EXPECT_FALSE(ReadOcrPdfFields(missing.c_str(), fields, true));
  EXPECT_EQ(fields, FieldList(9));
  EXPECT_EQ(g_szLastIdNumber, u"No Found ID_Number");

  EXPECT_FALSE(ReadOcrPdfFields(missing.c_str(), fields, false));
  EXPECT_EQ(fields, FieldList(12));
  EXPECT_EQ(g_szLastIdNumber, u"No Found ID_Number");
}

}  // namespace
