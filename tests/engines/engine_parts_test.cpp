// The engines' parts that need no recognition: macro commands, the session's
// answers, RTF writing, output formats, languages, the command line.
#include <gtest/gtest.h>

#include "engines/readiris/readiris_command.h"
#include "engines/readiris/readiris_session.h"
#include "engines/sprint/sprint_arguments.h"
#include "engines/tess_engine/languages.h"
#include "engines/tess_engine/output_format.h"
#include "engines/tess_engine/rtf_text.h"

namespace {

using platform::DdeAnswer;

TEST(MacroCommand, ParsesOneBracketedCommand) {
  const auto output = readiris::ParseMacroCommand("[output](/tmp/a b/x.pdf,NEW)");
  ASSERT_TRUE(output);
  EXPECT_EQ(output->name, "output");
  EXPECT_EQ(output->arguments, "/tmp/a b/x.pdf,NEW");
  const auto ocr = readiris::ParseMacroCommand("[ocr]");
  ASSERT_TRUE(ocr);
  EXPECT_EQ(ocr->arguments, "");
  for (const char* bad : {"", "[]", "ocr", "[ocr", "[ocr](x", "[ocr]x", "[ocr][hide]", "[a(b]"}) {
    EXPECT_FALSE(readiris::ParseMacroCommand(bad).has_value()) << bad;
  }
}

TEST(ReadIrisSession, AnswersWithoutRecognising) {
  tess_engine::PageReader reader;  // never loaded: no command here reaches Tesseract
  readiris::ReadIrisSession session(reader);
  struct Case {
    const char* command;
    DdeAnswer answer;
  };
  const Case cases[] = {
      {"[HIDE]", DdeAnswer::Taken},
      {"[ENABLEUSERCLOSEAPP](on)", DdeAnswer::Taken},
      {"[language_ocr](30)", DdeAnswer::Taken},
      {"[LANGUAGE_OCR](99)", DdeAnswer::NotProcessed},
      {"[FORCE_AS_300DPI](on)", DdeAnswer::Taken},
      {"[PAGE_DESKEW](maybe)", DdeAnswer::NotProcessed},
      {"[fmttext](54,1,0)", DdeAnswer::Taken},
      {"[fmttext](20,1,0)", DdeAnswer::NotProcessed},  // no ".doc" writer here
      {"[output](/tmp/x.pdf,NEW)", DdeAnswer::Taken},
      {"[output](/tmp/x.pdf)", DdeAnswer::NotProcessed},
      {"[unknown_command](1)", DdeAnswer::NotProcessed},
      {"[ocr]", DdeAnswer::Failed},  // no input yet
      {"not a command", DdeAnswer::NotProcessed},
  };
  for (const Case& c : cases) EXPECT_EQ(session.Handle(c.command), c.answer) << c.command;
  EXPECT_FALSE(session.endRequested());
  EXPECT_EQ(session.Handle("[ENDAPPLICATION]"), DdeAnswer::Taken);
  EXPECT_TRUE(session.endRequested());
}

TEST(RtfText, ParagraphsEscapesAndTurkishLetters) {
  const std::string rtf = tess_engine::RtfDocumentForText("B\n\nİŞ {x}\\y\n");
  const std::string body = rtf.substr(rtf.find("\\fs24 ") + 6);
  EXPECT_EQ(body, "B\\par\n\\u304?\\u350? \\{x\\}\\\\y\\par\n}\n");
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("\\uc1"), std::string::npos);
  // Units above 32767 are written as negative numbers.
  EXPECT_NE(tess_engine::RtfDocumentForText("\xEF\xBF\xBD").find("\\u-3?"), std::string::npos);
}

TEST(EngineNames, FormatsLanguagesAndTheCommandLine) {
  EXPECT_EQ(tess_engine::OutputFormatForPath("/a/b.PDF"), tess_engine::OutputFormat::Pdf);
  EXPECT_EQ(tess_engine::OutputFormatForPath("b.txt"), tess_engine::OutputFormat::Text);
  EXPECT_EQ(tess_engine::OutputFormatForPath("b.Rtf"), tess_engine::OutputFormat::Rtf);
  EXPECT_FALSE(tess_engine::OutputFormatForPath("/a.pdf/b").has_value());
  EXPECT_FALSE(tess_engine::OutputFormatForPath("b.doc").has_value());

  EXPECT_EQ(tess_engine::LanguageCodeForName("turkish"), "tur");
  EXPECT_EQ(tess_engine::LanguageCodeForName("English"), "eng");
  EXPECT_FALSE(tess_engine::LanguageCodeForName("German").has_value());

  std::string error;
  char program[] = "sprint", in[] = "in.tif", lang[] = "/lang", name[] = "Turkish", out[] = "/OUT", path[] = "o.pdf";
  char* good[] = {program, in, lang, name, out, path};
  const auto job = sprint::ParseSprintArguments(6, good, &error);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->input, "in.tif");
  EXPECT_EQ(job->language, "Turkish");
  EXPECT_EQ(job->output, "o.pdf");
  char* swapped[] = {program, in, out, path, lang, name};
  EXPECT_FALSE(sprint::ParseSprintArguments(6, swapped, &error).has_value());
  EXPECT_FALSE(sprint::ParseSprintArguments(4, good, &error).has_value());
}

}  // namespace
