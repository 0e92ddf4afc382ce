#pragma once
// A licence front prints one value on each field line, after its label. Where
// the label stands in a column of its own, the engine's text keeps a wide
// run of blanks between the two, and label print it misread beyond the
// vocabulary's reach ("ALNAN" for "ADI / NAME") would join the value.
#include <cstddef>
#include <string>

/// Blanks in a row that part a label column from its values.
inline constexpr std::size_t kColumnGapBlanks = 6;

/// Keeps, of each line of `text` (page text before blank runs are
/// collapsed) holding a run of at least kColumnGapBlanks blanks after a
/// word, only what follows its last such run, when that holds a value word
/// (two capitals or more, or a digit) and starts at the value column: where
/// such parts of three lines at least start, give or take three characters.
/// Other lines, and line ends, stay as they were; without a value column the
/// text is unchanged. Returns `text`.
std::u16string& KeepValueColumn(std::u16string& text);
