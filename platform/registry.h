#pragma once
// A file-backed stand-in for HKEY_LOCAL_MACHINE under the machine root.
// Key paths are written as on Windows ("SOFTWARE\\Microsoft\\...") and
// compared without regard to ASCII case. Values survive the process. A store whose
// folder cannot be written refuses writes, as Windows refuses an
// unprivileged write, and the old value stays. A folder without any write
// bit in its mode refuses writes even to root.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

enum class RegistryType : uint32_t { None = 0, String = 1, Binary = 3, Dword = 4 };

struct RegistryValue {
  RegistryType type = RegistryType::None;
  std::vector<uint8_t> data;  // REG_SZ data is UTF-16LE, as Windows stores it
};

class SCANDESK_EXPORT RegistryKey {
 public:
  // Opens an existing key; nullopt when it does not exist. forWrite asks
  // for write access and fails when the store cannot be written.
  static std::optional<RegistryKey> Open(std::u16string_view keyPath, bool forWrite);
  // Opens or creates a key for writing; nullopt when the store refuses or
  // the machine root does not exist (it is never made here).
  static std::optional<RegistryKey> Create(std::u16string_view keyPath);

  std::optional<RegistryValue> Query(std::u16string_view valueName) const;
  // Replaces the value atomically; false when refused.
  bool Set(std::u16string_view valueName, const RegistryValue& value) const;

  const std::string& folder() const { return folder_; }

 private:
  explicit RegistryKey(std::string folder, bool writable) : folder_(std::move(folder)), writable_(writable) {}
  std::string folder_;
  bool writable_ = false;
};

// A REG_SZ value as Windows stores it: UTF-16LE with a terminating NUL.
SCANDESK_EXPORT RegistryValue MakeStringValue(std::u16string_view text);
// The text of string data up to its first NUL unit (or its end).
SCANDESK_EXPORT std::u16string StringValueText(const std::vector<uint8_t>& data);

// Convenience for REG_SZ: the text up to its first NUL; nullopt when the
// key or value is missing or the value is not REG_SZ.
SCANDESK_EXPORT std::optional<std::u16string> QueryRegistryString(std::u16string_view keyPath,
                                                                  std::u16string_view valueName);

}  // namespace platform
