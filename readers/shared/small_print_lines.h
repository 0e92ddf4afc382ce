#pragma once
// Clearing the cards' small label print after the threshold: labels printed
// in a neutral dark grey survive the colour steps and come out as extra text
// lines between the values. They are printed markedly smaller than the
// values, so whole text lines of small letters are cleared.
class CkrvImage;

/// On a two-level image (ink = 1), groups the ink into text lines (8-connected
/// marks side by side that overlap vertically; accents, dots and cedillas
/// join the line they sit on), takes each line's letter height (the median
/// of its marks' heights) and the page's value height (an upper quartile of
/// the line heights), and whitens every line of at least two letters whose
/// letter height is below `percent` of the value height. Lines are judged
/// whole, never single marks, so dots and full stops stay with their line.
/// Marks taller than a sixth of the image (photo, seal) are left alone and
/// do not count. Nothing changes for `percent` outside 1..99, other depths,
/// an empty image or a page with fewer than two lines of letters. Returns
/// true when ink was cleared.
bool ClearSmallPrintLines(CkrvImage& image, int percent);
