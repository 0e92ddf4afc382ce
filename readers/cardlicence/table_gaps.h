#pragma once
// The back's table brought together for the engine. Its columns (the
// category's name, the two dates, the restriction codes) stand far apart on
// every card, and the engine, reading a card side as one column of lines,
// drops the short print at either end of such wide lines: the names and the
// codes. Closing the blank stretches between the columns leaves each row one
// line of text.
#include <string>

/// Rewrites the two-level image at `tiffPath` with every run of blank
/// columns (fewer than three ink pixels from top to bottom, ink touching the
/// image's edges not counted and gone) wider than `widestGap` pixels
/// narrowed to `widestGap`. False
/// when the image cannot be read or written; an image without such runs is
/// left as it was.
bool CloseColumnGaps(const std::u16string& tiffPath, int widestGap);
