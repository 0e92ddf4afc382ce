#pragma once
// What the fuzz targets share: turning the fuzzer's bytes into the inputs
// the code under test takes, and a private file to hand file readers.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// UTF-16 text from fuzz bytes. The first byte picks the form: an even byte
// reads the rest as UTF-16LE (any units, lone surrogates included); an odd
// byte maps every further byte onto the characters card text is made of
// (digits, Latin and Turkish letters, blanks, line ends and the
// punctuation the extractors look for), so that the fuzzer reaches the
// extractors' deeper paths quickly.
std::u16string WideTextFromBytes(const uint8_t* data, std::size_t size);

// A count of text units chosen from the last byte, at most `limit`.
std::size_t CountFromBytes(const uint8_t* data, std::size_t size, std::size_t limit);

// Writes the bytes to a file inside a private folder made on first use
// (removed when the program ends) and returns its path. `name` keeps apart
// the files of one program.
std::string WriteInputFile(const uint8_t* data, std::size_t size, const char* name);

// Stops the program with a message when a property of the output the code
// promises does not hold; libFuzzer reports it as a crash.
void Require(bool holds, const char* what);

}  // namespace fuzz
