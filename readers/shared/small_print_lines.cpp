#include "readers/shared/small_print_lines.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <vector>

#include "outside/krv_image.h"

namespace {

constexpr l_int32 kConnectivity = 8;
// Marks taller than this share of the image are pictures, not letters.
constexpr l_int32 kTallestLetterShare = 6;
// Letters of one line lie at most this many letter heights apart; a wider
// gap starts another line, so a label beside a value is judged on its own.
constexpr l_int32 kWordGapInHeights = 3;
// A mark at most this share of a line's height in both directions, lying
// just above or below it (the dot of İ, a cedilla, an accent), belongs to it.
constexpr double kAccentShare = 0.35;
// Lines of fewer letters (a speck, a lone dash) are never cleared; the value
// height is taken from lines of a few letters, not from scattered specks.
constexpr size_t kFewestMarksInLine = 2;
// A mark counts as one of a line's letters from this share of its tallest.
constexpr double kLetterShare = 0.4;
constexpr size_t kFewestMarksInValueLine = 3;

struct Mark {
  l_int32 index, x, y, w, h;
  l_int32 Bottom() const { return y + h; }
  l_int32 Right() const { return x + w; }
};

struct TextLine {
  l_int32 left, top, right, bottom;
  l_int32 seedHeight;  // its tallest letter, which started it
  std::vector<const Mark*> marks;
  std::vector<l_int32> letterHeights;  // heights of its letters, not its accents

  l_int32 LetterHeight() const {
    std::vector<l_int32> heights = letterHeights;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
  }
  l_int32 HorizontalGap(const Mark& mark) const { return std::max<l_int32>({0, mark.x - right, left - mark.Right()}); }
  // Marks well below the line's tallest letter (full stops, hyphens, the
  // specks a broken-up label leaves beside a value) neither set its height
  // nor widen it upwards or downwards.
  void Add(const Mark& mark, bool inLetterBand) {
    left = std::min(left, mark.x);
    right = std::max(right, mark.Right());
    if (inLetterBand && mark.h >= kLetterShare * seedHeight) {
      top = std::min(top, mark.y);
      bottom = std::max(bottom, mark.Bottom());
      letterHeights.push_back(mark.h);
    }
    marks.push_back(&mark);
  }
};

l_int32 VerticalOverlap(const TextLine& line, const Mark& mark) {
  return std::min(line.bottom, mark.Bottom()) - std::max(line.top, mark.y);
}

// A letter joins a line when it overlaps half of its own or the line's
// letter height and lies within a word gap of it.
bool LetterFits(const TextLine& line, const Mark& mark) {
  const l_int32 height = line.seedHeight;
  return VerticalOverlap(line, mark) * 2 >= std::min(height, mark.h) &&
         line.HorizontalGap(mark) <= kWordGapInHeights * std::max(height, mark.h);
}

// An accent joins a line it sits just above or below, within its width.
bool AccentFits(const TextLine& line, const Mark& mark) {
  const l_int32 height = line.seedHeight;
  const bool small = mark.h <= kAccentShare * height && mark.w <= kAccentShare * height * 2;
  const l_int32 reach = static_cast<l_int32>(kAccentShare * height);
  return small && -VerticalOverlap(line, mark) <= reach && line.HorizontalGap(mark) == 0;
}

// Tallest marks first, so each line is seeded by its letters before small
// marks (accents, dots) look for the line they belong to.
std::vector<TextLine> GroupIntoLines(const std::vector<Mark>& marks) {
  std::vector<const Mark*> order;
  for (const Mark& mark : marks) order.push_back(&mark);
  std::stable_sort(order.begin(), order.end(), [](const Mark* a, const Mark* b) { return a->h > b->h; });
  std::vector<TextLine> lines;
  for (const Mark* mark : order) {
    auto fits = [&](auto test) {
      return std::find_if(lines.begin(), lines.end(), [&](const TextLine& line) { return test(line, *mark); });
    };
    if (auto line = fits(LetterFits); line != lines.end()) {
      line->Add(*mark, true);
    } else if (auto owner = fits(AccentFits); owner != lines.end()) {
      owner->Add(*mark, false);
    } else {
      lines.push_back(TextLine{mark->x, mark->y, mark->Right(), mark->Bottom(), mark->h, {}, {}});
      lines.back().Add(*mark, true);
    }
  }
  return lines;
}

// The values' letter height: the upper quartile of the lines' heights, so
// that a few tall marks (a stamp's edge, a photo's fragments) do not set it
// and the values win even where labels are as many lines.
l_int32 ValueHeight(const std::vector<TextLine>& lines) {
  std::vector<l_int32> heights;
  for (const TextLine& line : lines)
    if (line.letterHeights.size() >= kFewestMarksInValueLine) heights.push_back(line.LetterHeight());
  if (heights.size() < 2) return 0;
  std::sort(heights.begin(), heights.end());
  return heights[heights.size() * 3 / 4];
}

// Whitens the mark's own pixels (not its box, which may cover a neighbour's).
void Erase(Pix* pix, Pixa* pieces, const Mark& mark) {
  Pix* piece = pixaGetPix(pieces, mark.index, L_CLONE);
  if (!piece) return;
  pixRasterop(pix, mark.x, mark.y, mark.w, mark.h, PIX_DST & PIX_NOT(PIX_SRC), piece, 0, 0);
  pixDestroy(&piece);
}

}  // namespace

bool ClearSmallPrintLines(CkrvImage& image, int percent) {
  Pix* pix = image.GetPix();
  if (percent < 1 || percent > 99 || !pix || pixGetDepth(pix) != 1) return false;
  Pixa* pieces = nullptr;
  Boxa* boxes = pixConnComp(pix, &pieces, kConnectivity);
  if (!boxes || !pieces) {
    boxaDestroy(&boxes);
    pixaDestroy(&pieces);
    return false;
  }
  const l_int32 tallestLetter = pixGetHeight(pix) / kTallestLetterShare;
  std::vector<Mark> marks;
  for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
    Mark mark{i, 0, 0, 0, 0};
    if (boxaGetBoxGeometry(boxes, i, &mark.x, &mark.y, &mark.w, &mark.h) == 0 && mark.h <= tallestLetter)
      marks.push_back(mark);
  }
  const std::vector<TextLine> lines = GroupIntoLines(marks);
  const l_int32 valueHeight = ValueHeight(lines);
  bool cleared = false;
  for (const TextLine& line : lines) {
    if (valueHeight == 0 || line.letterHeights.size() < kFewestMarksInLine) continue;
    if (line.LetterHeight() * 100 >= valueHeight * percent) continue;
    for (const Mark* mark : line.marks) Erase(pix, pieces, *mark);
    cleared = true;
  }
  boxaDestroy(&boxes);
  pixaDestroy(&pieces);
  return cleared;
}
