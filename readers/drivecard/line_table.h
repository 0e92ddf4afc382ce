#pragma once
// Page text preparation for the licence reader: long lines dropped, every
// line sorted into a number line or a text line by its share of digits, the
// characters OCR typically confuses in each kind repaired, and a line table
// that the front extractor reads by position.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int32_t kNumberLine = 1;
constexpr int32_t kTextLine = 2;

// Lines of this many characters or more are no field of a licence, unless
// they hold a date: a long place of birth with its date ("AFYONKARAHİSAR -
// 07.05.1956") runs to kLongDateLineLength.
constexpr std::size_t kLongLineLength = 25;
constexpr std::size_t kLongDateLineLength = 40;

// One line of the prepared text.
struct LineInfo {
  int32_t kind = kTextLine;  // kNumberLine or kTextLine
  std::size_t start = 0;     // position of its first character in the prepared text
  int32_t length = 0;        // characters, without the CR LF that ends it
  float digitRatio = 0.0f;   // see ClassifyLine
};

// The line table of the last preparation, one entry per line of the
// prepared text, in order. It grows with the text, so a page of many lines
// loses none.
extern std::vector<LineInfo> g_aLines;

// The text of a table entry inside the prepared text it describes (empty
// when the entry lies outside it).
std::u16string_view LineText(std::u16string_view prepared, const LineInfo& line);

// Counts D, the digits "0" to "9", and O, the characters that are neither
// digits nor blanks nor full stops. Stores D / O in `ratioOut` (0 when O is
// 0) and returns kNumberLine when 2 D > O, else kTextLine.
int32_t ClassifyLine(std::u16string_view line, float& ratioOut);

// Letters OCR reads in place of digits on a number line: "0" to "6" next to
// a bracket inside the line ("(" before or ")" after) become "B"; "A" 4;
// "I", "i", "l", U+0130 1; "L" and "," full stops; "f" and "o" 6; "D" and
// "G" 0.
void RepairNumberLine(std::u16string& line);

// Digits and quotes OCR reads in place of letters on a text line: "3" B,
// "2" Z, double quote and apostrophe a blank.
void RepairTextLine(std::u16string& line);

// Rebuilds `text` from its lines (CR and LF separate them; empty lines go)
// that are shorter than kLongLineLength (kLongDateLineLength for a line
// with a date such as 07.05.1956 in it), each repaired by its kind and
// followed by CR LF, and rebuilds g_aLines to match. Returns `text`.
std::u16string& PrepareBackText(std::u16string& text);

// As PrepareBackText; then, on the last number line of 12 characters or
// more, the first full stop among its first five characters is removed
// (the licence number line, whose serial OCR breaks with a stray stop);
// and the last text line of more than 20 characters with a digit ratio
// above 0.38 is removed with its line end unless it is the last line. The
// removed line's entry leaves the table; the others keep describing their
// own lines. Returns `text`.
std::u16string& PrepareFrontText(std::u16string& text);
