// Reader result files to the hand-off file: the four label tables, the
// matching and value rules, and the Windows-1254 bytes the front office reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/command_line.h"
#include "launcher/result_import.h"
#include "launcher_fixtures.h"
#include "platform/text.h"
#include "tests/support/test_support.h"

namespace {

using launcher::ScanJob;
using launcher_test::ReaderResultFile;

// The hand-off lines, written here in UTF-16 and compared as Windows-1254.
std::string HandOff(const std::vector<std::u16string>& lines) {
  std::string bytes;
  for (const std::u16string& line : lines) bytes += platform::ToCp1254(line) + "\r\n";
  return bytes;
}

std::string HandOffFor(ScanJob job, const std::string& resultFileBytes) {
  test_support::ScopedTempFolder folder;
  const std::string resultPath = folder.Join("20080808F.txt");
  const std::string handOffPath = folder.Join("Selvorin.txt");
  test_support::WriteBytes(resultPath, resultFileBytes);
  const launcher::ImportResult result = launcher::ImportResultAndWriteHandOff(job, resultPath, handOffPath);
  EXPECT_TRUE(result.ok) << result.error;
  return test_support::ReadBytes(handOffPath);
}

TEST(ResultImport, IdCardFrontTakesNineLabelsInTableOrder) {
  // In the reader's order; the hand-off order differs (NO. before SERİ) and
  // "SOYADI", "BABA ADI", "ANA ADI" must not end up under "ADI".
  const std::string file = ReaderResultFile({{u"SERİ / ", u"A01"},
                                             {u"NO. / ", u"123456"},
                                             {u"T.C KİMLİK NO / ", u"10000000146"},
                                             {u"SOYADI / ", u"ÇELİK"},
                                             {u"ADI / ", u"AYŞE"},
                                             {u"BABA ADI / ", u"MEHMET"},
                                             {u"ANA ADI / ", u"FATMA"},
                                             {u"DOĞUM YERİ / ", u"İZMİR"},
                                             {u"DOĞUM TARİHİ / ", u"01.02.1980"}});
  EXPECT_EQ(HandOffFor(ScanJob::IdCardFront, file), HandOff({u"123456", u"A01", u"10000000146", u"ÇELİK", u"MEHMET",
                                                             u"FATMA", u"AYŞE", u"İZMİR", u"01.02.1980"}));
}

TEST(ResultImport, ChipIdCardSidesKeepTheirOrderAndTheZoneAsRead) {
  // "SOYADI" must not end up under "ADI", nor "ANNE ADI" under "BABA ADI".
  const std::string front = ReaderResultFile({{u"T.C. KİMLİK NO / ", u"10000000146"},
                                              {u"SOYADI / ", u"ÇELİK"},
                                              {u"ADI / ", u"AYŞE"},
                                              {u"DOĞUM TARİHİ / ", u"01.02.1980"},
                                              {u"CİNSİYET / ", u"K/F"},
                                              {u"SERİ NO / ", u"A01B23456"},
                                              {u"SON GEÇERLİLİK / ", u"01.02.2030"},
                                              {u"UYRUĞU / ", u"T.C./TUR"}});
  EXPECT_EQ(HandOffFor(ScanJob::ChipIdFront, front),
            HandOff({u"10000000146", u"ÇELİK", u"AYŞE", u"01.02.1980", u"K/F", u"A01B23456", u"01.02.2030",
                     u"T.C./TUR"}));
  const std::string back = ReaderResultFile({{u"ANNE ADI / ", u"FATMA"},
                                             {u"BABA ADI / ", u"MEHMET"},
                                             {u"VEREN MAKAM / ", u"ÇANKAYA"},
                                             {u"MRZ 1 / ", u"I<TURA01B234561100000001464<<<"},
                                             {u"MRZ 2 / ", u"8002014F3002019TUR<<<<<<<<<<<4"},
                                             {u"MRZ 3 / ", u"CELIK<<AYSE<<<<<<<<<<<<<<<<<<<"},
                                             {u"MRZ DURUMU / ", u"GEÇERLİ"}});
  EXPECT_EQ(HandOffFor(ScanJob::ChipIdBack, back),
            HandOff({u"FATMA", u"MEHMET", u"ÇANKAYA", u"I<TURA01B234561100000001464<<<",
                     u"8002014F3002019TUR<<<<<<<<<<<4", u"CELIK<<AYSE<<<<<<<<<<<<<<<<<<<", u"GEÇERLİ"}));
}

TEST(ResultImport, IdCardBackKeepsFamilyOrderNumberApartFromOrderNumber) {
  const std::string file = ReaderResultFile({{u"MEDENİ / ", u"EVLİ"},
                                             {u"DİNİ / ", u"İSLAM"},
                                             {u"İL / ", u"ANKARA"},
                                             {u"İLÇE / ", u"ÇANKAYA"},
                                             {u"MAHALLE-KÖY / ", u"KIZILAY"},
                                             {u"CİLT NO / ", u"12"},
                                             {u"AİLE SIRA NO / ", u"34"},
                                             {u"SIRA NO / ", u"56"},
                                             {u"VERİLDİĞİ YER / ", u"ÇANKAYA"},
                                             {u"VERİLİŞ NEDENİ / ", u"YENİLEME"},
                                             {u"KAYIT NO / ", u"789"},
                                             {u"VERİLİŞ TARİHİ / ", u"03.04.2005"}});
  EXPECT_EQ(HandOffFor(ScanJob::IdCardBack, file), HandOff({u"EVLİ", u"ANKARA", u"ÇANKAYA", u"KIZILAY", u"12", u"34",
                                                            u"56", u"ÇANKAYA", u"YENİLEME", u"789", u"03.04.2005"}));
}

TEST(ResultImport, LicenceFrontTakesFiveOfSevenLines) {
  const std::string file = ReaderResultFile({{u"ADI-NAME / ", u"ALİ"},
                                             {u"SOYADI-SURNAME / ", u"KAYA"},
                                             {u"VER. İL İLÇE ISSUED AT PROVINCE COUNTY / ", u"BURSA NİLÜFER"},
                                             {u"BELGE NO-LICENCE NUMBER / ", u"123456"},
                                             {u"VER. TARIH - DATE OF ISSUE / ", u"05.06.2007"},
                                             {u"KULLANDIĞI CiHAZ VE PROTEZLER / ", u""},
                                             {u"SINIF-CLASS / ", u"B"}});
  EXPECT_EQ(HandOffFor(ScanJob::LicenceFront, file),
            HandOff({u"ALİ", u"KAYA", u"BURSA NİLÜFER", u"123456", u"05.06.2007"}));
}

TEST(ResultImport, LicenceBackWritesDashForAnEmptyValue) {
  const std::string file = ReaderResultFile({{u"İL-İLÇE / ", u"KONYA-MERAM"},
                                             {u"MAHALLE-KÖY / ", u"YENİ"},
                                             {u"CİLT / ", u"7"},
                                             {u"SAYFA / ", u""},
                                             {u"KÜTÜK / ", u"99"},
                                             {u"BABA ADI / ", u"HASAN"},
                                             {u"ANA ADI / ", u"EMİNE"},
                                             {u"DOĞUM YERİ-TARİHİ / ", u"KONYA 07.08.1970"},
                                             {u"KAN GRUBU / ", u"0 RH+"},
                                             {u"DüZENLEYEN / ", u"MERAM"},
                                             {u"TC Kimlik No / ", u"10000000146"}});
  EXPECT_EQ(HandOffFor(ScanJob::LicenceBack, file), HandOff({u"KONYA-MERAM", u"YENİ", u"7", u"-", u"99", u"HASAN",
                                                             u"EMİNE", u"KONYA 07.08.1970", u"10000000146"}));
}

TEST(ResultImport, MatchingRulesOnAwkwardLines) {
  // A value holding an earlier label goes to that label; a line without "/"
  // hands over the whole trimmed line; the last line for a label wins;
  // blanks and control characters around a value go; unlabelled lines and
  // labels without a line stay empty.
  const std::string file = ReaderResultFile({{u"SOYADI / ", u"YILMAZ"},
                                             {u"SOYADI / ", u"\t KORKMAZ \x01"},
                                             {u"ANA ADI / ", u"SERİNAZ"},
                                             {u"  DOĞUM YERİ SİVAS ", u""},
                                             {u"KAN GRUBU / ", u"A"},
                                             {u"NO. / ", u"12/34"}});
  EXPECT_EQ(HandOffFor(ScanJob::IdCardFront, file),
            HandOff({u"12/34", u"SERİNAZ", u"", u"KORKMAZ", u"", u"", u"", u"DOĞUM YERİ SİVAS", u""}));
}

// Nothing read: no hand-off file at all, rather than one of empty lines or
// dashes that the front office would take as a customer's.
TEST(ResultImport, ResultWithoutAnyValueWritesNoHandOff) {
  const std::vector<std::pair<ScanJob, std::string>> cases = {
      {ScanJob::IdCardFront, ""},  // under 2 bytes: no lines
      {ScanJob::IdCardBack, "\xFF"},
      {ScanJob::LicenceBack, "S"},
      {ScanJob::IdCardFront, ReaderResultFile({{u"NO. / ", u""}, {u"ADI / ", u" "}, {u"SERİ / ", u"-"}})},
      {ScanJob::LicenceFront, ReaderResultFile({{u"KAN GRUBU / ", u"A"}})},  // no label of the job
  };
  for (const auto& [job, bytes] : cases) {
    test_support::ScopedTempFolder folder;
    const std::string resultPath = folder.Join("20080808F.txt");
    test_support::WriteBytes(resultPath, bytes);
    const launcher::ImportResult result =
        launcher::ImportResultAndWriteHandOff(job, resultPath, folder.Join("Selvorin.txt"));
    EXPECT_TRUE(result.nothingRead) << bytes;
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(test_support::FileExists(folder.Join("Selvorin.txt"))) << bytes;
  }
}

TEST(ResultImport, FilesWithoutByteOrderMark) {
  // Without FF FE the file is Windows-1254, with CR, LF or CR LF breaks.
  const std::string ansi = platform::ToCp1254(u"İL-İLÇE / SAMSUN\rSAYFA / 12\nKÜTÜK / 3\r\nTC Kimlik No / 1");
  EXPECT_EQ(HandOffFor(ScanJob::LicenceBack, ansi), HandOff({u"SAMSUN", u"", u"", u"12", u"3", u"", u"", u"", u"1"}));
  // A UTF-16 file with an odd trailing byte keeps its whole characters.
  EXPECT_EQ(HandOffFor(ScanJob::LicenceBack, ReaderResultFile({{u"SAYFA / ", u"5"}}) + "\x41"),
            HandOff({u"", u"", u"", u"5", u"", u"", u"", u"", u""}));
}

TEST(ResultImport, HandOffBytesAreWindows1254WithCrLf) {
  const std::string file = ReaderResultFile({{u"ADI-NAME / ", u"ŞÜKRÜ ĞÖÇIİı"}, {u"SOYADI-SURNAME / ", u"ə"}});
  // Ş DE, Ü DC, K R Ü; Ğ D0, Ö D6, Ç C7, I 49, İ DD, ı FD; ə has no byte: '?'.
  EXPECT_EQ(HandOffFor(ScanJob::LicenceFront, file), "\xDE\xDCKR\xDC \xD0\xD6\xC7I\xDD\xFD\r\n?\r\n\r\n\r\n\r\n");
}

TEST(ResultImport, UnreadableResultLeavesTheOldHandOffFile) {
  test_support::ScopedTempFolder folder;
  const std::string handOffPath = folder.Join("Selvorin.txt");
  test_support::WriteBytes(handOffPath, "old\r\n");
  for (const std::string& resultPath : {std::string(), folder.Join("missing.txt"), folder.path()}) {
    const launcher::ImportResult result =
        launcher::ImportResultAndWriteHandOff(ScanJob::IdCardFront, resultPath, handOffPath);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.nothingRead);
    EXPECT_NE(result.error.find("Okuma sonucu açılamadı:\n\"" + resultPath + "\""), std::string::npos) << result.error;
  }
  EXPECT_EQ(test_support::ReadBytes(handOffPath), "old\r\n");
}

TEST(ResultImport, HandOffFileThatCannotBeWrittenIsAnError) {
  test_support::ScopedTempFolder folder;
  const std::string resultPath = folder.Join("r.txt");
  test_support::WriteBytes(resultPath, ReaderResultFile({{u"NO. / ", u"1"}}));
  const launcher::ImportResult result =
      launcher::ImportResultAndWriteHandOff(ScanJob::IdCardFront, resultPath, folder.Join("no/such/Selvorin.txt"));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("Aktarım dosyası yazılamadı"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("dosya ya da klasör yok"), std::string::npos) << result.error;
  EXPECT_EQ(result.lines.size(), 1u);
}

}  // namespace
