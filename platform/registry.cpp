#include "platform/registry.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/files.h"
#include "platform/machine_root.h"
#include "platform/text.h"

// Layout under MachineRoot()/registry: one folder per key, named by the
// key's path components in lower case; a key's values are small files in
// its ".values" folder, each holding the type (4 bytes, little-endian) and
// the data. Encoded names never start with '.', so ".values" and the
// half-written files of an atomic replace never clash with a key or value.

namespace platform {

namespace {

constexpr const char* kValuesFolder = "/.values";
constexpr const char* kDefaultValueFile = "%";  // the unnamed value; encoding never yields a lone '%'
constexpr std::size_t kTypeBytes = 4;

std::u16string LowerAscii(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& unit : lower) {
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  return lower;
}

// A key or value name as one file-system name: '%', '/' and NUL are
// percent-encoded, and so is a leading '.' (no ".", "..", or hidden names).
std::string EncodeName(std::u16string_view name) {
  const std::string utf8 = ToUtf8(LowerAscii(name));
  std::string encoded;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '%' || c == '/' || c == '\0' || (i == 0 && c == '.')) {
      static const char kHex[] = "0123456789ABCDEF";
      encoded += '%';
      encoded += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      encoded += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      encoded += c;
    }
  }
  return encoded;
}

// "SOFTWARE\\Microsoft\\..." as a folder; empty components are skipped.
std::string KeyFolder(std::u16string_view keyPath) {
  std::string folder = MachineRoot() + "/registry";
  std::size_t start = 0;
  while (start <= keyPath.size()) {
    std::size_t end = keyPath.find(u'\\', start);
    if (end == std::u16string_view::npos) end = keyPath.size();
    if (end > start) folder += "/" + EncodeName(keyPath.substr(start, end - start));
    start = end + 1;
  }
  return folder;
}

std::string ValueFile(const std::string& keyFolder, std::u16string_view valueName) {
  return keyFolder + kValuesFolder + "/" + (valueName.empty() ? std::string(kDefaultValueFile) : EncodeName(valueName));
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Writable for the store: the folder's mode has a write bit and this process
// may write it. The mode bits count for root too, so that a store made
// read-only refuses writes as Windows refuses an unprivileged caller.
bool IsWritableFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & 0222) != 0 &&
         ::access(path.c_str(), W_OK) == 0;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder and any missing parents, provided the nearest existing
// ancestor is writable; false when refused or when mkdir fails.
bool MakeFolders(const std::string& folder) {
  if (IsFolder(folder)) return true;
  const std::string parent = ParentOf(folder);
  if (parent == folder) return false;
  if (IsFolder(parent)) {
    if (!IsWritableFolder(parent)) return false;
  } else if (!MakeFolders(parent)) {
    return false;
  }
  return ::mkdir(folder.c_str(), 0755) == 0 || (errno == EEXIST && IsFolder(folder));
}

std::string Serialise(const RegistryValue& value) {
  std::string bytes(kTypeBytes, '\0');
  const auto type = static_cast<uint32_t>(value.type);
  for (std::size_t i = 0; i < kTypeBytes; ++i) bytes[i] = static_cast<char>((type >> (8 * i)) & 0xFF);
  bytes.append(reinterpret_cast<const char*>(value.data.data()), value.data.size());
  return bytes;
}

std::optional<RegistryValue> Deserialise(std::string_view bytes) {
  if (bytes.size() < kTypeBytes) return std::nullopt;  // not a value this store wrote
  uint32_t type = 0;
  for (std::size_t i = 0; i < kTypeBytes; ++i)
    type |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  RegistryValue value;
  value.type = static_cast<RegistryType>(type);
  value.data.assign(bytes.begin() + kTypeBytes, bytes.end());
  return value;
}

}  // namespace

std::optional<RegistryKey> RegistryKey::Open(std::u16string_view keyPath, bool forWrite) {
  std::string folder = KeyFolder(keyPath);
  if (!IsFolder(folder)) return std::nullopt;
  if (forWrite && !IsWritableFolder(folder)) return std::nullopt;
  return RegistryKey(std::move(folder), forWrite);
}

std::optional<RegistryKey> RegistryKey::Create(std::u16string_view keyPath) {
  if (!MachineRootExists()) return std::nullopt;
  std::string folder = KeyFolder(keyPath);
  if (IsFolder(folder)) {
    if (!IsWritableFolder(folder)) return std::nullopt;
  } else if (!MakeFolders(folder)) {
    return std::nullopt;
  }
  return RegistryKey(std::move(folder), true);
}

std::optional<RegistryValue> RegistryKey::Query(std::u16string_view valueName) const {
  const std::optional<std::string> bytes = ReadWholeFile(ValueFile(folder_, valueName));
  if (!bytes) return std::nullopt;
  return Deserialise(*bytes);
}

bool RegistryKey::Set(std::u16string_view valueName, const RegistryValue& value) const {
  if (!writable_) return false;
  const std::string values = folder_ + kValuesFolder;
  if (IsFolder(values)) {
    if (!IsWritableFolder(values)) return false;
  } else if (!IsWritableFolder(folder_) || (::mkdir(values.c_str(), 0755) != 0 && errno != EEXIST)) {
    return false;
  }
  return WriteFileAlways(ValueFile(folder_, valueName), Serialise(value));
}

RegistryValue MakeStringValue(std::u16string_view text) {
  RegistryValue value;
  value.type = RegistryType::String;
  const std::string bytes = ToUtf16LeBytes(text);
  value.data.assign(bytes.begin(), bytes.end());
  value.data.push_back(0);  // the terminator, as Windows stores REG_SZ
  value.data.push_back(0);
  return value;
}

std::u16string StringValueText(const std::vector<uint8_t>& data) {
  std::u16string text = FromUtf16LeBytes(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  if (const std::size_t end = text.find(u'\0'); end != std::u16string::npos) text.resize(end);
  return text;
}

std::optional<std::u16string> QueryRegistryString(std::u16string_view keyPath, std::u16string_view valueName) {
  const std::optional<RegistryKey> key = RegistryKey::Open(keyPath, false);
  if (!key) return std::nullopt;
  const std::optional<RegistryValue> value = key->Query(valueName);
  if (!value || value->type != RegistryType::String) return std::nullopt;
  return StringValueText(value->data);
}

}  // namespace platform
