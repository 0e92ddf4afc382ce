#include "tests/support/test_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace test_support {

namespace {

std::string Utf16WithBom(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// The environment wins, so a test can be pointed at another build; the
// folders of the build that compiled this library are the fallback.
std::string FromEnvironment(const char* variable, const char* builtIn) {
  const char* value = std::getenv(variable);
  return (value && *value) ? value : builtIn;
}

}  // namespace

void WriteBytes(const std::string& path, std::string_view bytes) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "test_support: cannot write %s\n", path.c_str());
    std::abort();
  }
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::string Utf16LeWithBom(std::u16string_view text) { return Utf16WithBom(text, false); }
std::string Utf16BeWithBom(std::u16string_view text) { return Utf16WithBom(text, true); }

std::string BinPath(const std::string& name) {
  return FromEnvironment("SCANDESK_BIN", SCANDESK_BUILD_BIN) + "/" + name;
}
std::string SourcePath(const std::string& relative) {
  return FromEnvironment("SCANDESK_SOURCE", SCANDESK_SOURCE_ROOT) + "/" + relative;
}

}  // namespace test_support
