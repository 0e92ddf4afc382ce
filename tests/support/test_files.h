#pragma once
// Small file helpers for tests: whole files in and out, UTF-16 text with a
// byte-order mark, and the build's and source tree's folders.
#include <string>
#include <string_view>

namespace test_support {

// Writes the bytes, creating missing parent folders; aborts the test
// program when the file cannot be written.
void WriteBytes(const std::string& path, std::string_view bytes);
// The whole file; empty when it cannot be read (check FileExists first
// where an empty file matters).
std::string ReadBytes(const std::string& path);
bool FileExists(const std::string& path);

// UTF-16LE bytes with the byte-order mark FF FE, as Windows writes
// "Unicode" text files.
std::string Utf16LeWithBom(std::u16string_view text);
// UTF-16BE bytes with the byte-order mark FE FF.
std::string Utf16BeWithBom(std::u16string_view text);

// $SCANDESK_BIN/<name> (the build's bin folder, where programs and
// libraries land); $SCANDESK_SOURCE/<relative> (the source tree).
std::string BinPath(const std::string& name);
std::string SourcePath(const std::string& relative);

}  // namespace test_support
