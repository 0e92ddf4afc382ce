#include "readers/shared/machine_readable_zone_cells.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>

#include "platform/pix_ptr.h"

namespace {

using platform::PixPtr;

// Paper enclosed by fewer pixels a side is a speck of noise in a stroke.
constexpr int kSmallestHole = 3;

}  // namespace

std::vector<InkBox> PrintedMarks(Pix* binary, double pitch) {
  std::vector<InkBox> marks;
  Boxa* boxes = pixConnComp(binary, nullptr, 8);
  for (int i = 0; i < boxaGetCount(boxes); ++i) {
    int x, y, w, h;
    boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
    if (h < pitch * 0.5 || h > pitch * 1.4 || w > pitch * 1.5) continue;
    marks.push_back({x, y, x + w, y + h});
  }
  boxaDestroy(&boxes);
  std::sort(marks.begin(), marks.end(), [](const InkBox& a, const InkBox& b) { return a.left < b.left; });
  return marks;
}

int ZoneLineCells::CellOf(double x) const { return static_cast<int>(std::lround((x - firstCentre) / pitch)); }

int ZoneLineCells::LeftOf(int cell) const { return static_cast<int>(firstCentre + (cell - 0.5) * pitch); }

namespace {

// How many of `marks` stand on the thirty cells from `firstCentre` at
// `pitch`: within a quarter pitch of a cell's middle.
int MarksOnCells(const std::vector<InkBox>& marks, double firstCentre, double pitch) {
  int on = 0;
  for (const InkBox& mark : marks) {
    const double cells = (mark.centreX() - firstCentre) / pitch;
    const double nearest = std::round(cells);
    on += nearest >= 0 && nearest < kZoneLineCells && std::abs(cells - nearest) < 0.25;
  }
  return on;
}

}  // namespace

std::optional<ZoneLineCells> CellsOfLine(const std::vector<InkBox>& marks, int top, int bottom, double expectedPitch) {
  std::vector<InkBox> inLine;
  for (const InkBox& mark : marks) {
    const int middle = (mark.top + mark.bottom) / 2;
    if (middle >= top && middle <= bottom) inLine.push_back(mark);
  }
  // The line's first and last cells: the two marks 29 cells apart at about
  // the expected pitch on whose cells most marks stand, so that a speck or
  // a card's print beside the line moves nothing.
  int best = 1;
  ZoneLineCells cells;
  for (std::size_t first = 0; first < inLine.size(); ++first) {
    for (std::size_t last = first + 1; last < inLine.size(); ++last) {
      const double pitch = (inLine[last].centreX() - inLine[first].centreX()) / (kZoneLineCells - 1);
      if (pitch < expectedPitch * 0.8 || pitch > expectedPitch * 1.2) continue;
      const int on = MarksOnCells(inLine, inLine[first].centreX(), pitch);
      if (on <= best) continue;
      best = on;
      cells.firstCentre = inLine[first].centreX();
      cells.pitch = pitch;
    }
  }
  if (cells.pitch <= 0) return std::nullopt;
  cells.top = top;
  cells.bottom = bottom;
  for (const InkBox& mark : inLine) {
    const int cell = cells.CellOf(mark.centreX());
    if (cell < 0 || cell >= kZoneLineCells) continue;
    InkBox& kept = cells.marks[cell];
    if (mark.width() * mark.height() > kept.width() * kept.height()) kept = mark;
  }
  return cells;
}

namespace {

// Whether any ink lies in the part of `mark` between the given shares of
// its width and height.
bool InkIn(Pix* binary, const InkBox& mark, double fromX, double toX, double fromY, double toY) {
  const int x0 = mark.left + static_cast<int>(mark.width() * fromX);
  const int x1 = mark.left + static_cast<int>(mark.width() * toX);
  const int y0 = mark.top + static_cast<int>(mark.height() * fromY);
  const int y1 = mark.top + static_cast<int>(mark.height() * toY);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      l_uint32 ink = 0;
      if (pixGetPixel(binary, x, y, &ink) == 0 && ink) return true;
    }
  }
  return false;
}

}  // namespace

bool IsFillerShape(Pix* binary, const InkBox& mark) {
  if (mark.empty()) return false;
  return !InkIn(binary, mark, 0.0, 0.45, 0.0, 0.2) && !InkIn(binary, mark, 0.0, 0.45, 0.8, 1.0) &&
         InkIn(binary, mark, 0.0, 0.25, 0.4, 0.6) && !InkIn(binary, mark, 0.7, 1.0, 0.4, 0.6);
}

namespace {

// Where a stroke runs down the whole mark, as a share of its width from
// the left (the middle of such columns), or nothing: I, T, L, E and 1
// stand on one, the round-headed 9 and 7's diagonal do not.
std::optional<double> FullStemAt(Pix* binary, const InkBox& mark) {
  int first = -1, last = -1;
  for (int x = mark.left; x < mark.right; ++x) {
    int rows = 0;
    for (int y = mark.top; y < mark.bottom; ++y) {
      l_uint32 ink = 0;
      bool inked = false;
      for (int dx = -1; dx <= 1 && !inked; ++dx) inked = pixGetPixel(binary, x + dx, y, &ink) == 0 && ink;
      rows += inked;
    }
    if (rows < mark.height() * 0.9) continue;
    if (first < 0) first = x;
    last = x;
  }
  if (first < 0) return std::nullopt;
  return ((first + last) / 2.0 - mark.left) / mark.width();
}

}  // namespace

bool EnclosesPaper(Pix* binary, const InkBox& mark) {
  if (mark.empty()) return false;
  Box* box = boxCreate(mark.left, mark.top, mark.width(), mark.height());
  const PixPtr ink(pixClipRectangle(binary, box, nullptr));
  boxDestroy(&box);
  if (!ink) return false;
  const PixPtr holes(pixHolesByFilling(ink.get(), 4));
  if (!holes) return false;
  Boxa* boxes = pixConnComp(holes.get(), nullptr, 4);
  bool encloses = false;
  for (int i = 0; i < boxaGetCount(boxes) && !encloses; ++i) {
    int x, y, w, h;
    boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
    encloses = w >= kSmallestHole && h >= kSmallestHole;
  }
  boxaDestroy(&boxes);
  return encloses;
}

char16_t ShapeChecked(Pix* binary, const InkBox& mark, char16_t read) {
  if (mark.empty()) return read;
  const bool stemFamily = read == u'1' || read == u'I' || read == u'T' || read == u'L' || read == u'E';
  const std::optional<double> stem = stemFamily ? FullStemAt(binary, mark) : std::nullopt;
  if (stem) {
    const bool footBar = InkIn(binary, mark, 0.0, 0.2, 0.88, 1.0) && InkIn(binary, mark, 0.8, 1.0, 0.88, 1.0);
    const bool topBar = InkIn(binary, mark, 0.0, 0.2, 0.0, 0.12) && InkIn(binary, mark, 0.8, 1.0, 0.0, 0.12);
    const bool middleArm = InkIn(binary, mark, 0.7, 1.0, 0.4, 0.6);
    // E stands on its stem at the left, I on one in the middle: a speck
    // beside an I's waist is no arm
    if (footBar && topBar) return middleArm && *stem < 0.3 ? u'E' : u'I';
    if (footBar) return u'L';
    return topBar ? u'T' : u'1';
  }
  if (read == u'3' || read == u'5') return InkIn(binary, mark, 0.0, 0.18, 0.2, 0.38) ? u'5' : u'3';
  if (read == u'6' || read == u'G') return EnclosesPaper(binary, mark) ? u'6' : u'G';
  if (read == u'8' || read == u'S') return EnclosesPaper(binary, mark) ? u'8' : u'S';
  return read;
}
