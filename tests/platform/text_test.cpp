#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TurkishLettersInWindows1254) {
  const std::u16string turkish = u"İŞĞüöçı ışğ ÜÖÇ";
  const std::string cp1254 = "\xDD\xDE\xD0\xFC\xF6\xE7\xFD \xFD\xFE\xF0 \xDC\xD6\xC7";
  EXPECT_EQ(platform::ToCp1254(turkish), cp1254);
  EXPECT_EQ(platform::FromCp1254(cp1254), turkish);
  EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(turkish)), turkish);
  EXPECT_EQ(platform::ToUtf8(u"İŞ"), "\xC4\xB0\xC5\x9E");
}

TEST(Text, WhatDoesNotConvertIsReplacedNotDropped) {
  // Letters the code page lacks, even as a surrogate pair, become one '?'.
  EXPECT_EQ(platform::ToCp1254(u"a中b\U0001F600c€"), "a?b?c\x80");
  // 0x81 is undefined in Windows-1254.
  EXPECT_EQ(platform::FromCp1254("a\x81z"), u"a\uFFFDz");
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
  EXPECT_EQ(platform::ToUtf8(lone),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  EXPECT_EQ(platform::ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(Text, BytesThatAreNotUtf8SurviveTheRoundTrip) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Windows-1254 folder", "/kart/\xDE\xFCkr\xFC/20080808F.BMP"},
      {"cut sequence at the end", "a\xFFz\xC4"},
      {"encoded surrogate", "\xED\xB2\x80x"},
      {"valid Turkish among them", "\xC4\xB0\xFE\xC5\x9E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::ToUtf8(platform::FromUtf8(c.bytes)), c.bytes);
  }
  EXPECT_EQ(platform::FromUtf8("a\xFFz\xC4"), u"a\xDCFFz\xDCC4");
  // A lone surrogate that stands for no byte is still replaced.
  const char16_t lone[] = {0xDC7F, 0};
  EXPECT_EQ(platform::ToUtf8(lone), "\xEF\xBF\xBD");
  EXPECT_EQ(platform::ToCp1254(u"a\xDCDE"
                               u"b"),
            "a?b");
}

TEST(Text, LongTextConvertsWhole) {
  std::u16string text;
  for (int i = 0; i < 5000; ++i) text += u"Ğ中x";
  EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
  EXPECT_EQ(platform::ToCp1254(text).size(), text.size());
}

TEST(Text, Utf8ValidityAndWideLength) {
  EXPECT_TRUE(platform::IsValidUtf8(""));
  EXPECT_TRUE(platform::IsValidUtf8("plain \xC4\xB0"));
  EXPECT_FALSE(platform::IsValidUtf8("\xDE\xDD"));      // Windows-1254 bytes
  EXPECT_FALSE(platform::IsValidUtf8("ends in \xC4"));  // cut sequence
  EXPECT_EQ(platform::WideLength(nullptr), 0u);
  EXPECT_EQ(platform::WideLength(u"abc"), 3u);
  EXPECT_EQ(platform::WideView(nullptr), u"");
}

}  // namespace
