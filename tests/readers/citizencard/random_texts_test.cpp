// Both extractors on many card-like texts made of the pieces OCR produces
// (digit runs of every length, dates, full stops, short words, stray single
// characters): every list keeps its shape and every value its room. Built
// with the sanitizers, this is where a read past a line's end shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "readers/citizencard/back_fields.h"
#include "readers/citizencard/front_fields.h"
#include "readers/citizencard/ocr_pdf_fields.h"

namespace {

std::u16string RandomPiece(std::mt19937& random) {
  static const std::array<std::u16string, 14> kWords = {u"A07",   u"AOS",   u"TJ12",   u"EVLİ",   u"DEMR",
                                                        u"LEVIP", u"İSLAM", u"ANKARA", u"ULUMAN", u"4NK4R4",
                                                        u"0I5",   u"J",     u".",      u"-"};
  switch (random() % 6) {
    case 0: {
      std::u16string digits(1 + random() % 14, u'0');
      for (char16_t& d : digits) d = static_cast<char16_t>(u'0' + random() % 10);
      return digits;
    }
    case 1: return u"12.O3.19 5";
    case 2: return std::u16string(1 + random() % 4, u' ');
    case 3: return std::u16string(1, static_cast<char16_t>(random() % 2 ? u'.' : u'?'));
    default: return kWords[random() % kWords.size()];
  }
}

std::u16string RandomText(std::mt19937& random) {
  std::u16string text;
  const int lines = static_cast<int>(random() % 12);
  for (int line = 0; line < lines; ++line) {
    const int pieces = static_cast<int>(random() % 6);
    for (int piece = 0; piece < pieces; ++piece) text += RandomPiece(random) + (random() % 3 ? u" " : u"");
    text += random() % 2 ? u"\n" : u"\r\n";
  }
  return text;
}

TEST(RandomTextsTest, FrontListKeepsNineValuesWithinTheirRoom) {
  constexpr std::array<std::size_t, 9> kRoom = {5, 10, 20, 30, 30, 30, 30, 40, 20};
  std::mt19937 random(20080808);
  for (int round = 0; round < 4000; ++round) {
    std::u16string text = RandomText(random);
    const std::u16string original = text;
    RebuildFrontText(text);
    std::u16string id;
    FieldList fields;
    const bool found = ExtractFrontFields(text, random() % 2 ? text.size() : original.size(), id, fields);
    ASSERT_EQ(fields.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) ASSERT_LT(fields[i].size(), kRoom[i]);
    if (found) {
      ASSERT_EQ(id.size(), 11u);
      ASSERT_EQ(fields[2], id);
      ASSERT_TRUE(std::all_of(id.begin(), id.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }));
    } else {
      ASSERT_EQ(id, u"No Found ID_Number");
    }
  }
}

TEST(RandomTextsTest, BackListKeepsTwelveValues) {
  std::mt19937 random(20080809);
  for (int round = 0; round < 4000; ++round) {
    const std::u16string text = RandomText(random);
    FieldList fields;
    ExtractBackFields(text, random() % 2 ? text.size() : text.size() + 7, fields);
    ASSERT_EQ(fields.size(), 12u);
    for (std::size_t i : {5u, 6u, 7u}) ASSERT_LT(fields[i].size(), 10u);
  }
}

}  // namespace
