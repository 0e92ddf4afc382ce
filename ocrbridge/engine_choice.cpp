#include "ocrbridge/engine_choice.h"

#include <string>
#include <string_view>

#include "ocrbridge/host_settings.h"
#include "platform/registry.h"

namespace ocrbridge {

namespace {

constexpr std::size_t kStoredBytes = 50;
constexpr std::size_t kMaxReadBytes = 260;

std::u16string_view EngineNameFor(int32_t g) {
  if (g == 0) return u"FineReader";
  if (g == 1) return u"ReadIris";
  return u"";
}

// The name as UTF-16LE, zero-padded to the fixed data size.
platform::RegistryValue StoredName(std::u16string_view name) {
  platform::RegistryValue value;
  value.type = platform::RegistryType::String;
  value.data.assign(kStoredBytes, 0);
  for (std::size_t i = 0; i < name.size() && 2 * i + 1 < kStoredBytes; ++i) {
    value.data[2 * i] = static_cast<uint8_t>(name[i] & 0xFF);
    value.data[2 * i + 1] = static_cast<uint8_t>(name[i] >> 8);
  }
  return value;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

int WriteEngineChoice() {
  const int32_t g = GetSettingInt(u"cfg", u"g");
  std::optional<platform::RegistryKey> key = platform::RegistryKey::Open(kEngineChoiceKey, /*forWrite=*/true);
  if (!key) key = platform::RegistryKey::Create(kEngineChoiceKey);
  if (!key) return 0;
  return key->Set(kEngineChoiceValue, StoredName(EngineNameFor(g))) ? 1 : 0;
}

int ReadEngineChoice() {
  const std::optional<platform::RegistryKey> key = platform::RegistryKey::Open(kEngineChoiceKey, /*forWrite=*/false);
  if (!key) return kNeitherEngine;
  const std::optional<platform::RegistryValue> value = key->Query(kEngineChoiceValue);
  if (!value || value->type != platform::RegistryType::String || value->data.size() > kMaxReadBytes) {
    return kNeitherEngine;
  }
  const std::u16string name = platform::StringValueText(value->data);
  if (EqualsIgnoringCase(name, u"FineReader")) return kFineReader;
  if (EqualsIgnoringCase(name, u"ReadIris")) return kReadIris;
  return kNeitherEngine;
}

}  // namespace ocrbridge
