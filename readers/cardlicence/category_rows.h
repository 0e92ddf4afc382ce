#pragma once
// Which rows of the back's table hold dates, seen on the working image.
// The engine reads the table as one column and drops the short category
// names at its left edge, so the text alone cannot say whose dates a line
// holds. Every card prints all seventeen names, one per row, at the left of
// the table: their bands of ink down the left edge are the rows, and a band
// of value ink beside one of them is a held row.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// Bands of ink: rows [top, bottom] of an image.
struct InkBand {
  int top;
  int bottom;
};

/// The bands of a profile of ink counts per image row: runs of rows with
/// ink, runs with at most `joinGap` blank rows between them joined, bands
/// lower than `lowestBand` rows dropped.
std::vector<InkBand> BandsOfProfile(const std::vector<int>& inkPerRow, int joinGap, int lowestBand);

/// The table rows, top to bottom, that hold value ink in the bitonal image
/// at `tiffPath` (laid upright): nothing when no seventeen evenly pitched
/// bands of ink stand down the left edge, where the names are.
std::optional<std::vector<std::size_t>> HeldRowsOnImage(const std::u16string& tiffPath);
