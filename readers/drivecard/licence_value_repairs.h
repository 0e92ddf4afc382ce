#pragma once
// Small value repairs of the licence extractors.
#include <string>
#include <string_view>

// Removes every blank (U+0020), keeping all other characters in order.
std::u16string RemoveSpaces(std::u16string_view value);

// Trims trailing blanks; then, when the value has at least two characters
// and the second-to-last is a blank, drops the last two: a word followed by
// one stray character (OCR noise from a frame or a stamp) loses it.
std::u16string& DropTrailingLetter(std::u16string& value);

// True when both values are equal with the letters "A" to "Z" compared
// without regard to case (other characters, Turkish letters among them,
// exactly).
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);
