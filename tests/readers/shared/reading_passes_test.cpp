// Passes run in their order, and the trace tells which pass changed what.
#include "readers/shared/reading_passes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace {

TEST(ReadingPassesTest, PassesRunInOrderAndOnlyChangesAreTraced) {
  test_support::ScopedTempFolder folder;
  const std::string trace = folder.Join("trace.tsv");
  test_support::ScopedEnvironment tracing("SCANDESK_TRACE_FILE", trace);
  const SideSchema& schema = SchemaOf(CardSide::kIdBack);
  PassTrace passTrace(schema);

  std::u16string text = u"EVLİ\tİSLAM";
  const TextPass textPasses[] = {
      {"tabs-to-blanks", PassOrigin::kAdded, [](std::u16string& t) { t[4] = u' '; }},
      {"nothing", PassOrigin::kAdded, [](std::u16string&) {}},
      {"add-line", PassOrigin::kOriginal, [](std::u16string& t) { t += u"\r\nİZMİR"; }},
  };
  RunTextPasses(textPasses, text, passTrace);
  EXPECT_EQ(text, u"EVLİ İSLAM\r\nİZMİR");

  FieldList fields = {u"EVLI", u""};
  const FieldPass fieldPasses[] = {
      {"first", PassOrigin::kAdded, [](FieldList& f) { f[0] = u"EVLİ"; }},
      {"second", PassOrigin::kOriginal, [](FieldList& f) { f[1] = f[0] == u"EVLİ" ? u"İSLAM" : u"?"; }},
  };
  RunFieldPasses(fieldPasses, fields, passTrace);
  EXPECT_EQ(fields, (FieldList{u"EVLİ", u"İSLAM"}));

  EXPECT_EQ(test_support::ReadBytes(trace),
            "id-back\ttabs-to-blanks\tadded\ttext\tEVLİ\\tİSLAM\tEVLİ İSLAM\n"
            "id-back\tadd-line\toriginal\ttext\tEVLİ İSLAM\tEVLİ İSLAM\\r\\nİZMİR\n"
            "id-back\tfirst\tadded\tmarital_status\tEVLI\tEVLİ\n"
            "id-back\tsecond\toriginal\treligion\t\tİSLAM\n");
}

TEST(ReadingPassesTest, WithoutATraceFileNothingIsWritten) {
  test_support::ScopedEnvironment noTrace("SCANDESK_TRACE_FILE", std::nullopt);
  PassTrace trace(SchemaOf(CardSide::kIdFront));
  EXPECT_FALSE(trace.enabled());
  FieldList fields = {u"A"};
  const FieldPass passes[] = {{"change", PassOrigin::kAdded, [](FieldList& f) { f[0] = u"B"; }}};
  RunFieldPasses(passes, fields, trace);
  EXPECT_EQ(fields[0], u"B");
}

}  // namespace
