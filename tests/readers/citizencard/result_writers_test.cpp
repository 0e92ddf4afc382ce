// The result files' bytes, and what the writers do with short lists and
// paths they cannot write.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "readers/citizencard/result_writers.h"
#include "tests/support/test_support.h"

namespace {

using test_support::ReadBytes;
using test_support::Utf16LeWithBom;

class ResultWritersTest : public ::testing::Test {
 protected:
  std::u16string PathOf(const std::string& name) const { return platform::FromUtf8(folder_.Join(name)); }
  std::string FileOf(const std::string& name) const { return folder_.Join(name); }

  test_support::ScopedTempFolder folder_;
  test_support::RecordingMessageBoxes boxes_;
};

TEST_F(ResultWritersTest, FrontFileIsBomLabelsValuesAndCrLfInUtf16Le) {
  const FieldList fields = {u"A07",    u"123456", u"12345678950", u"YILMAZ",     u"AYŞE",
                            u"MEHMET", u"FATMA",  u"ANKARA",      u"12.03.1985", u"ignored tenth"};
  ASSERT_EQ(WriteFrontResult(PathOf("20080808F.txt"), fields), 1);

  const std::string bytes = ReadBytes(FileOf("20080808F.txt"));
  // "SERİ / A07" then CR LF, byte by byte: the dotted capital I is 30 01.
  const std::string firstLine(
      "\xFF\xFES\0E\0R\0\x30\x01 \0/\0 \0A\0"
      "0\0"
      "7\0\r\0\n\0",
      26);
  EXPECT_EQ(bytes.substr(0, firstLine.size()), firstLine);
  EXPECT_EQ(bytes, Utf16LeWithBom(u"SERİ / A07\r\nNO. / 123456\r\nT.C KİMLİK NO / 12345678950\r\n"
                                  u"SOYADI / YILMAZ\r\nADI / AYŞE\r\nBABA ADI / MEHMET\r\nANA ADI / FATMA\r\n"
                                  u"DOĞUM YERİ / ANKARA\r\nDOĞUM TARİHİ / 12.03.1985\r\n"));
}

TEST_F(ResultWritersTest, BackFileCarriesTheTwelveLabels) {
  const FieldList fields = {u"EVLİ", u"İSLAM", u"İSTANBUL", u"KADIKÖY",  u"CAFERAĞA", u"12",
                            u"34",   u"56",    u"KADIKÖY",  u"YENİLEME", u"123",      u"15.06.2010"};
  ASSERT_EQ(WriteBackResult(PathOf("20080808B.txt"), fields), 1);
  EXPECT_EQ(ReadBytes(FileOf("20080808B.txt")),
            Utf16LeWithBom(u"MEDENİ / EVLİ\r\nDİNİ / İSLAM\r\nİL / İSTANBUL\r\nİLÇE / KADIKÖY\r\n"
                           u"MAHALLE-KÖY / CAFERAĞA\r\nCİLT NO / 12\r\nAİLE SIRA NO / 34\r\nSIRA NO / 56\r\n"
                           u"VERİLDİĞİ YER / KADIKÖY\r\nVERİLİŞ NEDENİ / YENİLEME\r\nKAYIT NO / 123\r\n"
                           u"VERİLİŞ TARİHİ / 15.06.2010\r\n"));
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(ResultWritersTest, EmptyValuesStillGiveEveryLabelAndReplaceAnOlderFile) {
  test_support::WriteBytes(FileOf("old.txt"), std::string(5000, 'x'));
  ASSERT_EQ(WriteFrontResult(PathOf("old.txt"), FieldList(9)), 1);
  const std::string bytes = ReadBytes(FileOf("old.txt"));
  EXPECT_EQ(bytes, Utf16LeWithBom(u"SERİ / \r\nNO. / \r\nT.C KİMLİK NO / \r\nSOYADI / \r\nADI / \r\n"
                                  u"BABA ADI / \r\nANA ADI / \r\nDOĞUM YERİ / \r\nDOĞUM TARİHİ / \r\n"));
  EXPECT_EQ(bytes.size(), 2u + 2u * 111u);  // 93 label units and nine CR LF
}

TEST_F(ResultWritersTest, TooFewEntriesGiveZeroAndLeaveTheFileAlone) {
  test_support::WriteBytes(FileOf("kept.txt"), "earlier result");
  EXPECT_EQ(WriteFrontResult(PathOf("kept.txt"), FieldList(8)), 0);
  EXPECT_EQ(WriteBackResult(PathOf("kept.txt"), FieldList(11)), 0);
  EXPECT_EQ(WriteBackResult(PathOf("kept.txt"), FieldList()), 0);
  EXPECT_EQ(ReadBytes(FileOf("kept.txt")), "earlier result");
  EXPECT_FALSE(test_support::FileExists(FileOf("none.txt")));
  EXPECT_EQ(WriteFrontResult(PathOf("none.txt"), FieldList()), 0);
  EXPECT_FALSE(test_support::FileExists(FileOf("none.txt")));
  EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(ResultWritersTest, UncreatableFileGivesMinusOneAndTheBackWriterSaysWhere) {
  const std::u16string path = PathOf("no such folder/20080808B.txt");
  EXPECT_EQ(WriteFrontResult(path, FieldList(9)), -1);
  EXPECT_EQ(boxes_.count(), 0u);

  EXPECT_EQ(WriteBackResult(path, FieldList(12)), -1);
  const auto requests = boxes_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].text, path);
  EXPECT_EQ(requests[0].caption, path);
  EXPECT_EQ(requests[0].buttons, platform::BoxButtons::Ok);
  EXPECT_FALSE(test_support::FileExists(FileOf("no such folder")));
}

TEST_F(ResultWritersTest, WidePathWithTurkishLettersNamesTheFile) {
  ASSERT_EQ(WriteFrontResult(PathOf("KİMLİK ÖN.txt"), FieldList(9)), 1);
  EXPECT_TRUE(test_support::FileExists(FileOf("KİMLİK ÖN.txt")));
}

}  // namespace
