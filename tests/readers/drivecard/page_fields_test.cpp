// From a real PDF, read by the PDF text extractor, to the side's fields.
#include "readers/drivecard/page_fields.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/text.h"
#include "readers/drivecard/licence_state.h"
#include "tests/support/test_support.h"

namespace {

// A one-page PDF with a text layer, one line of Helvetica per entry, top to
// bottom, as an OCR engine lays recognised lines out. ASCII text only.
std::string TextPdf(const std::vector<std::string>& lines) {
  std::string content = "BT /F1 14 Tf 60 760 Td 18 TL\n";
  for (const std::string& line : lines) content += "(" + line + ") Tj T*\n";
  content += "ET\n";
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 842] /Resources << /Font << /F1 4 0 R >> >> "
      "/Contents 5 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

class PageFields : public testing::Test {
 protected:
  std::u16string WritePdf(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = folder_.Join(name);
    test_support::WriteBytes(path, TextPdf(lines));
    return platform::FromUtf8(path);
  }
  test_support::ScopedTempFolder folder_;
};

TEST_F(PageFields, FrontPdfGivesSixValuesAndTheLicenceNumber) {
  const std::u16string pdf =
      WritePdf("front.pdf", {"MEHMET ALI", "DEMIRCI", "KADIKOY", "584.213 14.O6.2003", "14.06.2003", "YOK"});
  g_szLastLicenceNumber.clear();
  FieldList fields;
  EXPECT_EQ(ExtractPageFields(pdf.c_str(), fields, true), 1);
  // The page font has no Turkish letters; the word lists put them back.
  EXPECT_EQ(fields, (FieldList{u"MEHMET ALİ", u"DEMİRCİ", u"KADIKÖY", u"584213 14.06.2003", u"14.06.2003", u"YOK"}));
  // The letter O in the date's month is mended in the page text before the
  // extractor takes the number's line as read.
  EXPECT_EQ(g_szLastLicenceNumber, u"584213 14.06.2003");
}

TEST_F(PageFields, BackPdfKeepsItsLastLinesAndLeavesTheLicenceNumber) {
  // Lines ended by a bare line feed grow by a CR each when prepared; the
  // last line must still be read.
  const std::u16string pdf = WritePdf(
      "back.pdf", {"ANKARA CANKAYA", "KIZILAY MAH.", "12 34 56", "HASAN AYSE", "ANKARA-01.01.1980", "A RH+ 06"});
  g_szLastLicenceNumber = u"584213";
  FieldList fields;
  EXPECT_EQ(ExtractPageFields(pdf.c_str(), fields, false), 1);
  EXPECT_EQ(fields, (FieldList{u"ANKARA ÇANKAYA ", u"KIZILAY MAH.", u"12", u"34", u"56", u"HASAN", u"AYŞE",
                               u"ANKARA-01.01.1980", u"ARH+", u"06", u""}));
  EXPECT_EQ(g_szLastLicenceNumber, u"584213");
}

TEST_F(PageFields, TraceNamesThePassThatChangedEachValue) {
  const std::u16string pdf =
      WritePdf("front.pdf", {"MEHMET ALI", "DEMIRCI", "KADIKOY", "584.213 14.O6.2003", "14.06.2003", "YOK"});
  const std::string trace = folder_.Join("trace.tsv");
  {
    test_support::ScopedEnvironment tracing("SCANDESK_TRACE_FILE", trace);
    FieldList fields;
    ExtractPageFields(pdf.c_str(), fields, true);
  }
  const std::string lines = test_support::ReadBytes(trace);
  EXPECT_NE(lines.find("licence-front\tengine-text\toriginal\ttext\t\tMEHMET ALI\\n"), std::string::npos);
  EXPECT_NE(lines.find("licence-front\textract-licence-front-fields\toriginal\tsurname\t\tDEMIRCI\n"),
            std::string::npos);
  EXPECT_NE(lines.find("licence-front\tspell-by-kind\tadded\tsurname\tDEMIRCI\tDEMİRCİ\n"), std::string::npos);
  EXPECT_EQ(lines.find("\tdevices\tYOK"), std::string::npos) << "a value no pass changed is not traced";
}

TEST_F(PageFields, UnreadablePdfGivesEmptyValues) {
  g_szLastLicenceNumber = u"584213";
  const std::u16string missing = platform::FromUtf8(folder_.Join("missing.pdf"));
  FieldList fields;
  EXPECT_EQ(ExtractPageFields(missing.c_str(), fields, true), 0);
  EXPECT_EQ(fields, FieldList(6));
  EXPECT_EQ(g_szLastLicenceNumber, u"");

  test_support::WriteBytes(folder_.Join("broken.pdf"), "%PDF-1.4\nnot a document");
  EXPECT_EQ(ExtractPageFields(platform::FromUtf8(folder_.Join("broken.pdf")).c_str(), fields, false), 0);
  EXPECT_EQ(fields, FieldList(11));
}

}  // namespace

namespace {

TEST(PageTextFields, ArbitraryPagesAlwaysGiveFullLists) {
  const std::u16string alphabet = u"0123456789 ..--/()AIlLoODGBZ\u0130\u00dc\u00fc\"'?\r\n\n\n";
  std::mt19937 random(1980);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 1000; ++round) {
    std::u16string page;
    for (int i = 0; i < 160; ++i) page.push_back(alphabet[pick(random)]);
    FieldList front;
    FieldList back;
    ExtractPageTextFields(page, front, true);
    ExtractPageTextFields(page, back, false);
    ASSERT_EQ(front.size(), 6u);
    ASSERT_EQ(back.size(), 11u);
    EXPECT_LE(g_szLastLicenceNumber.size(), kLicenceNumberCapacity);
  }
}

}  // namespace
