// The licence result files, byte for byte.
#include "readers/drivecard/result_writers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "readers/drivecard/licence_state.h"
#include "tests/support/test_support.h"

namespace {

using test_support::ReadBytes;
using test_support::Utf16LeWithBom;

std::u16string Wide(const std::string& path) { return platform::FromUtf8(path); }

TEST(LicenceResultFiles, FrontFileHoldsSevenLabelledLines) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("20080808F.txt");
  test_support::WriteBytes(path, std::string(5000, 'x'));  // replaced, not appended to
  g_szLicenceClass = u"B";

  const FieldList front{
      u"MEHMET AL\u0130", u"DEM\u0130RC\u0130", u"KADIK\u00d6Y", u"584213 14.06.2003", u"14.06.2003", u"YOK",
      u"ignored"};
  ASSERT_EQ(WriteLicenceFrontResult(Wide(path).c_str(), front), 1);
  EXPECT_EQ(ReadBytes(path), Utf16LeWithBom(u"ADI-NAME / MEHMET AL\u0130\r\n"
                                            u"SOYADI-SURNAME / DEM\u0130RC\u0130\r\n"
                                            u"VER. \u0130L \u0130L\u00c7E ISSUED AT PROVINCE COUNTY / KADIK\u00d6Y\r\n"
                                            u"BELGE NO-LICENCE NUMBER / 584213 14.06.2003\r\n"
                                            u"VER. TARIH - DATE OF ISSUE / 14.06.2003\r\n"
                                            u"KULLANDI\u011eI CiHAZ VE PROTEZLER / YOK\r\n"
                                            u"SINIF-CLASS / B\r\n"));
  g_szLicenceClass.clear();
}

TEST(LicenceResultFiles, BackFileHoldsElevenLabelledLines) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("20080808B.txt");
  FieldList back(11);
  back[0] = u"ANKARA \u00c7ANKAYA ";
  back[10] = u"12345678901";
  ASSERT_EQ(WriteLicenceBackResult(Wide(path).c_str(), back), 1);
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes, Utf16LeWithBom(u"\u0130L-\u0130L\u00c7E / ANKARA \u00c7ANKAYA \r\n"
                                  u"MAHALLE-K\u00d6Y / \r\n"
                                  u"C\u0130LT / \r\n"
                                  u"SAYFA / \r\n"
                                  u"K\u00dcT\u00dcK / \r\n"
                                  u"BABA ADI / \r\n"
                                  u"ANA ADI / \r\n"
                                  u"DO\u011eUM YER\u0130-TAR\u0130H\u0130 / \r\n"
                                  u"KAN GRUBU / \r\n"
                                  u"D\u00fcZENLEYEN / \r\n"
                                  u"TC Kimlik No / 12345678901\r\n"));
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\x30\x01", 4));  // the BOM, then U+0130
}

TEST(LicenceResultFiles, EmptyValuesAndEmptyClassLeaveLabelsAlone) {
  test_support::ScopedTempFolder folder;
  const std::string path = folder.Join("front.txt");
  g_szLicenceClass.clear();
  ASSERT_EQ(WriteLicenceFrontResult(Wide(path).c_str(), FieldList(6)), 1);
  EXPECT_EQ(ReadBytes(path), Utf16LeWithBom(u"ADI-NAME / \r\nSOYADI-SURNAME / \r\n"
                                            u"VER. \u0130L \u0130L\u00c7E ISSUED AT PROVINCE COUNTY / \r\n"
                                            u"BELGE NO-LICENCE NUMBER / \r\nVER. TARIH - DATE OF ISSUE / \r\n"
                                            u"KULLANDI\u011eI CiHAZ VE PROTEZLER / \r\nSINIF-CLASS / \r\n"));
}

TEST(LicenceResultFiles, TooFewEntriesOrNoPlaceToWrite) {
  test_support::ScopedTempFolder folder;
  const std::string front = folder.Join("front.txt");
  const std::string back = folder.Join("back.txt");
  test_support::WriteBytes(back, "kept");
  EXPECT_EQ(WriteLicenceFrontResult(Wide(front).c_str(), FieldList(5)), 0);
  EXPECT_EQ(WriteLicenceBackResult(Wide(back).c_str(), FieldList(10)), 0);
  EXPECT_FALSE(test_support::FileExists(front));
  EXPECT_EQ(ReadBytes(back), "kept");

  const std::string noFolder = folder.Join("missing/front.txt");
  EXPECT_EQ(WriteLicenceFrontResult(Wide(noFolder).c_str(), FieldList(6)), -1);
  EXPECT_EQ(WriteLicenceBackResult(Wide(folder.Join("missing/back.txt")).c_str(), FieldList(11)), -1);
  EXPECT_EQ(WriteLicenceBackResult(nullptr, FieldList(11)), -1);
  EXPECT_FALSE(test_support::FileExists(noFolder));
}

}  // namespace
