#pragma once
// Where the characters of a machine-readable zone stand on the image: the
// zone is printed at a fixed pitch and every one of a line's thirty cells
// holds ink (fillers are printed), so a line's first and last marks fix
// its cells. The filler "<" is told by its shape. Positions are in pixels
// of a two-level image (ink 1).
#include <array>
#include <optional>
#include <vector>

struct Pix;

struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  double centreX() const { return (left + right) / 2.0; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return width() <= 0; }
};

inline constexpr int kZoneLineCells = 30;

/// The connected marks of `binary` about as high as a zone character
/// (half to 1.4 times the pitch) and no wider than 1.5 pitches, left to
/// right: specks and a card's fine background lines fall out by size.
std::vector<InkBox> PrintedMarks(Pix* binary, double pitch);

/// The thirty cells of one zone line.
struct ZoneLineCells {
  double firstCentre = 0;  // middle of the first cell
  double pitch = 0;
  int top = 0, bottom = 0;                     // the line's extent
  std::array<InkBox, kZoneLineCells> marks{};  // the largest mark in each cell, or empty

  /// The cell whose middle is nearest to x; may lie outside 0..29.
  int CellOf(double x) const;
  /// The left edge of a cell.
  int LeftOf(int cell) const;
};

/// The cells of the line that spans rows top to bottom (marks whose middle
/// lies there): its first and last cells are the two marks 29 cells apart,
/// at a pitch within a fifth of `expectedPitch`, on whose cells most of the
/// line's marks stand (a speck or print beside the line is no cell).
/// Nothing when no two marks fit.
std::optional<ZoneLineCells> CellsOfLine(const std::vector<InkBox>& marks, int top, int bottom, double expectedPitch);

/// True for the OCR-B filler "<": two strokes meeting at the left, open to
/// the right. Its top and bottom rows have no ink in their left half (a
/// stem, a bar or a bowl puts ink there in every letter and digit), its
/// middle rows ink at the far left and none at the right (where the 4 has
/// its stem).
bool IsFillerShape(Pix* binary, const InkBox& mark);

/// True when the mark encloses paper, as A B D O P Q R 0 6 8 9 do in
/// OCR-B and no other zone character does.
bool EnclosesPaper(Pix* binary, const InkBox& mark);

/// The engine's reading `read` of the mark put right by OCR-B's shapes
/// where the engine confuses them: of the marks with a stroke down their
/// whole height, I and E have bars at their head and foot that reach both
/// sides and only E an arm at the middle right and its stem at the left
/// (I's stands in the middle), L a bar at its foot only,
/// T at its head only, and the digit 1 at neither (its flag leaves the
/// head's left side open); 5 has a stem
/// at the left below its top bar where 3 has a diagonal; 6 and 8 close
/// their bowls where G and S stay open (no check digit tells G from 6 or S
/// from 8: their values are equal modulo 10). Any other reading is
/// returned.
char16_t ShapeChecked(Pix* binary, const InkBox& mark, char16_t read);
