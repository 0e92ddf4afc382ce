#include "readers/citizencard/result_writers.h"

#include <array>
#include <span>
#include <string>

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace {

constexpr std::array<std::u16string_view, 9> kFrontLabels = {
    u"SERİ / ",          u"NO. / ",   u"T.C KİMLİK NO / ", u"SOYADI / ",       u"ADI / ",
    u"BABA ADI / ",      u"ANA ADI / ", u"DOĞUM YERİ / ",  u"DOĞUM TARİHİ / ",
};

constexpr std::array<std::u16string_view, 12> kBackLabels = {
    u"MEDENİ / ",         u"DİNİ / ",       u"İL / ",          u"İLÇE / ",
    u"MAHALLE-KÖY / ",    u"CİLT NO / ",    u"AİLE SIRA NO / ", u"SIRA NO / ",
    u"VERİLDİĞİ YER / ",  u"VERİLİŞ NEDENİ / ", u"KAYIT NO / ",  u"VERİLİŞ TARİHİ / ",
};

// The file's bytes: the byte-order mark, then "label value CR LF" per
// entry, all UTF-16 little-endian, without a terminator.
std::string ResultBytes(std::span<const std::u16string_view> labels, const FieldList& fields) {
  std::u16string text;
  for (std::size_t i = 0; i < labels.size(); ++i) text.append(labels[i]).append(fields[i]).append(u"\r\n");
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + 2 * text.size());
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

enum class Written { Yes, TooFewFields, NotCreated };

Written WriteResult(std::u16string_view path, std::span<const std::u16string_view> labels, const FieldList& fields) {
  if (fields.size() < labels.size()) return Written::TooFewFields;
  // Written beside the target and renamed into place: a failed write never
  // leaves a half-written result where the caller looks for it.
  if (!platform::WriteFileAlways(platform::ToUtf8(path), ResultBytes(labels, fields))) return Written::NotCreated;
  return Written::Yes;
}

int ResultCode(Written written) {
  switch (written) {
    case Written::Yes: return 1;
    case Written::TooFewFields: return 0;
    case Written::NotCreated: return -1;
  }
  return -1;
}

}  // namespace

int WriteFrontResult(std::u16string_view path, const FieldList& fields) {
  return ResultCode(WriteResult(path, kFrontLabels, fields));
}

int WriteBackResult(std::u16string_view path, const FieldList& fields) {
  const Written written = WriteResult(path, kBackLabels, fields);
  if (written == Written::NotCreated) {
    const std::u16string text(path);
    platform::ShowMessageBox(text, text);
  }
  return ResultCode(written);
}
