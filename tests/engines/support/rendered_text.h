#pragma once
// Page images of known text for the OCR tests: lines of text drawn with a
// real font (Qt, offscreen), black on white, two-level, 300 dpi.
#include <string>
#include <vector>

namespace ocr_test_images {

// Draws the lines (UTF-8) one under the other, turns the page clockwise by
// `turn` degrees (0, 90, 180, 270) and saves it: ".tif" as a G4 TIFF, any
// other extension as BMP. Aborts the test program when it cannot.
void SaveTextPage(const std::vector<std::string>& lines, const std::string& path, int turn = 0);

// Draws `text` alone, large (cap height about 6 mm at 300 dpi), in the
// named font family (bold when asked), black on a small white page with a
// margin, and saves it as a two-level 300-dpi BMP: the look of a card's
// class area. Aborts the test program when it cannot.
void SaveLoneLetter(const std::string& text, const std::string& family, bool bold, const std::string& path);

// A few lines of card-like Turkish text in capitals, dotted I and all.
const std::vector<std::string>& TurkishCardLines();

// The lines of `text` (blank ones dropped, ends trimmed) that are not
// among the expected lines, and the expected lines missing from it.
std::vector<std::string> MismatchedLines(const std::string& text, const std::vector<std::string>& expected);

}  // namespace ocr_test_images
