#include "readers/drivecard/result_writers.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"
#include "readers/drivecard/licence_state.h"

namespace {

constexpr std::array<std::u16string_view, 6> kFrontLabels = {
    u"ADI-NAME / ",
    u"SOYADI-SURNAME / ",
    u"VER. İL İLÇE ISSUED AT PROVINCE COUNTY / ",
    u"BELGE NO-LICENCE NUMBER / ",
    u"VER. TARIH - DATE OF ISSUE / ",
    u"KULLANDIĞI CiHAZ VE PROTEZLER / ",
};
constexpr std::u16string_view kClassLabel = u"SINIF-CLASS / ";

constexpr std::array<std::u16string_view, 11> kBackLabels = {
    u"İL-İLÇE / ",
    u"MAHALLE-KÖY / ",
    u"CİLT / ",
    u"SAYFA / ",
    u"KÜTÜK / ",
    u"BABA ADI / ",
    u"ANA ADI / ",
    u"DOĞUM YERİ-TARİHİ / ",
    u"KAN GRUBU / ",
    u"DüZENLEYEN / ",
    u"TC Kimlik No / ",
};

void AppendLine(std::u16string& text, std::u16string_view label, std::u16string_view value) {
  text.append(label).append(value).append(u"\r\n");
}

// The byte-order mark and the text, two little-endian bytes per unit.
std::string Utf16LeWithBom(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + 2 * text.size());
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

int32_t WriteResult(const char16_t* resultPath, std::u16string_view text) {
  if (resultPath == nullptr || *resultPath == u'\0') return -1;
  const std::string path = platform::ToUtf8(platform::WideView(resultPath));
  return platform::WriteFileAlways(path, Utf16LeWithBom(text)) ? 1 : -1;
}

}  // namespace

int32_t WriteLicenceFrontResult(const char16_t* resultPath, const FieldList& frontList) {
  if (frontList.size() < kFrontLabels.size()) return 0;
  std::u16string text;
  for (std::size_t i = 0; i < kFrontLabels.size(); ++i) AppendLine(text, kFrontLabels[i], frontList[i]);
  AppendLine(text, kClassLabel, g_szLicenceClass);
  return WriteResult(resultPath, text);
}

int32_t WriteLicenceBackResult(const char16_t* resultPath, const FieldList& backList) {
  if (backList.size() < kBackLabels.size()) return 0;
  std::u16string text;
  for (std::size_t i = 0; i < kBackLabels.size(); ++i) AppendLine(text, kBackLabels[i], backList[i]);
  return WriteResult(resultPath, text);
}
