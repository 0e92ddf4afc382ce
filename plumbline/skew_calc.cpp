#include "plumbline/skew_calc.h"

#include <cstdlib>
#include <vector>

#include "plumbline/border_walk.h"
#include "plumbline/dark_map.h"
#include "plumbline/dark_turn.h"
#include "plumbline/pix_views.h"

namespace plumbline {

namespace {

using Counts = std::vector<int32_t>;

// The measuring copies are this share of the image in each direction.
constexpr double kSmallCopyScale = 0.3;
// Near value of 180 / pi used to turn the edge slope into degrees.
constexpr double kDegreesPerSlope = 57.297118082923994;

bool Differ(const Counts& counts, int a, int b, int byMoreThan) { return std::abs(counts[a] - counts[b]) > byMoreThan; }

// First k from `from` up to `to` (inclusive) whose count differs from that
// of k + 1 by more than 2; 0 when none.
int FirstStepUp(const Counts& counts, int from, int to) {
  for (int k = from; k <= to; ++k) {
    if (Differ(counts, k, k + 1, 2)) return k;
  }
  return 0;
}

// First k from `from` down to `to` whose count differs from that of k + 1
// by more than 2; 0 when none.
int FirstStepDown(const Counts& counts, int from, int to) {
  for (int k = from; k >= to; --k) {
    if (Differ(counts, k, k + 1, 2)) return k;
  }
  return 0;
}

// The near edge of a dark margin: when the first line is entirely dark (its
// count at least `full`), where the counts first change; otherwise 0.
int NearEdge(const Counts& counts, int full) {
  const int n = static_cast<int>(counts.size());
  return counts[0] >= full ? FirstStepUp(counts, 0, n - 2) : 0;
}

// The far edge: the last line when it is not entirely dark; otherwise where
// the counts first change going back from it, 0 when they never do.
int FarEdge(const Counts& counts, int full) {
  const int n = static_cast<int>(counts.size());
  return counts[n - 1] < full ? n - 1 : FirstStepDown(counts, n - 2, 2);
}

// Where the counts of a turned copy first change by more than 1, from the
// start and from the end.
int SpanStart(const Counts& counts) {
  const int n = static_cast<int>(counts.size());
  for (int k = 0; k <= n - 2; ++k) {
    if (Differ(counts, k, k + 1, 1)) return k;
  }
  return 0;
}
int SpanEnd(const Counts& counts) {
  const int n = static_cast<int>(counts.size());
  for (int k = n - 1; k >= 2; --k) {
    if (Differ(counts, k, k - 1, 1)) return k;
  }
  return 0;
}

// Crops in place to a rectangle counted from the top (a top below the
// bottom is taken swapped). A rectangle without width or height would leave
// nothing: it is not cropped and false comes back. A failed crop inside the
// image object is not looked at.
bool CropToBand(CkrvImage& image, const KrvRect& rect) {
  if (rect.right <= rect.left || rect.top == rect.bottom) return false;
  image.Crop(rect);
  return true;
}

// A copy scaled to `width` x `height` (truncated); an image without pixels
// when either comes to less than one pixel.
void MakeSmallCopy(CkrvImage& image, double width, double height, CkrvImage& small) {
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  if (w >= 1 && h >= 1) image.Resizes(static_cast<uint32_t>(w), static_cast<uint32_t>(h), 1, &small);
}

}  // namespace

int CSkewCalc::CutEdges(KrvRect* cropped) {
  const DarkMap map(image_.GetPix());
  const int w = map.width();
  const int h = map.height();
  if (w < 2 || h < 2) return 0;
  const DarkProfile profile = CountDarkPixels(map);
  const int lower = NearEdge(profile.rows, w);
  const int upper = FarEdge(profile.rows, w);
  const int left = NearEdge(profile.columns, h);
  const int right = FarEdge(profile.columns, h);
  if (lower == 0 && upper == 0 && left == 0 && right == 0) return 0;
  const KrvRect rect{left, h - upper, right, h - lower};
  if (!CropToBand(image_, rect)) return 0;
  if (cropped != nullptr) *cropped = rect;
  return 1;
}

void CSkewCalc::TrimBorder() {
  const DarkMap map(image_.GetPix());
  if (map.empty()) return;
  const WalkedBounds bounds = WalkBorders(map);
  if (!AnySideMoved(bounds, map)) return;
  const int h = map.height();
  CropToBand(image_, KrvRect{bounds.left, h - bounds.upper, bounds.right, h - bounds.lower});
}

SpanMeasure CSkewCalc::MeasureSpan(const CkrvImage& image, double degrees) {
  CkrvImage turned;
  turned.Copy(image);
  if (degrees != 0.0) TurnBringingInDark(turned, degrees, TurnQuality::kFast);
  const DarkMap map(turned.GetPix());
  SpanMeasure span;
  if (map.empty()) return span;
  const DarkProfile profile = CountDarkPixels(map);
  span.horizontal = std::abs(SpanEnd(profile.columns) - SpanStart(profile.columns));
  span.vertical = std::abs(SpanEnd(profile.rows) - SpanStart(profile.rows));
  return span;
}

int CSkewCalc::SearchSkew() {
  KrvRect rect{};
  if (CutEdges(&rect) == 0) return 0;
  return SearchSkewOnCut(rect);
}

int CSkewCalc::SearchSkewOnCut(const KrvRect& rect) {
  CkrvImage small;
  MakeSmallCopy(image_, kSmallCopyScale * std::abs(rect.right - rect.left),
                kSmallCopyScale * std::abs(rect.bottom - rect.top), small);
  PaintDarkFrame(small);

  SpanMeasure last = MeasureSpan(small, 0.0);
  int best = last.Smaller();
  double angle = 0.0;
  // Measures at `degrees`; an improvement becomes the best.
  auto improves = [&](double degrees) {
    last = MeasureSpan(small, degrees);
    if (last.Smaller() >= best) return false;
    best = last.Smaller();
    angle = degrees;
    return true;
  };
  // Measures `count` angles from `first` on by `step`, stopping at the
  // first that does not improve.
  auto walk = [&](double first, double step, int count) {
    for (int k = 0; k < count; ++k) {
      if (!improves(first + k * step)) break;
    }
  };
  walk(10, 10, 9);    // coarse: 10 .. 90
  walk(-10, -10, 9);  // then -10 .. -90
  const double coarse = angle;
  walk(coarse + 1, 1, 5);   // fine: a + 1 .. a + 5
  walk(coarse - 1, -1, 5);  // then a - 1 .. a - 5
  const double fine = angle;
  improves(fine + 0.5);  // half a degree each way
  improves(fine - 0.5);

  // The spans of the last measurement say which way the card lies.
  const int mode = mode_.value_or(-1);
  if ((mode == 0 && last.horizontal < last.vertical) || (mode == 1 && last.horizontal > last.vertical)) {
    angle -= 90.0;
  }
  TurnBringingInDark(image_, angle, TurnQuality::kSmooth);
  return 1;
}

double CSkewCalc::MeasureEdgeSlope(CkrvImage& image) {
  const DarkMap map(image.GetPix());
  const int w = map.width();
  const int h = map.height();
  if (map.empty()) return -1.0;
  const Counts rows = CountDarkPixels(map).rows;
  auto entirelyDark = [&](int k) { return rows[k] >= w; };
  const int m = h / 2;

  int r = -1;
  for (int k = m; k <= h - 1; ++k) {
    if (entirelyDark(k)) {
      r = k;
      break;
    }
  }
  if (r < 0 || r == m) {
    r = -1;
    for (int k = m; k >= 1; --k) {
      if (entirelyDark(k)) {
        r = k;
        break;
      }
    }
  }
  if (r < 0 || r == m) return -1.0;

  // Walk away from the dark band into the picture.
  const int dir = r < m ? 1 : -1;
  int d = -1;
  if (dir > 0) {
    for (int k = r; k <= h - 11; ++k) {
      if (!entirelyDark(k) && !entirelyDark(k + 1) && !entirelyDark(k + 2)) {
        d = k;
        break;
      }
    }
  } else {
    for (int k = r; k >= 11; --k) {
      if (!entirelyDark(k) && !entirelyDark(k - 1) && !entirelyDark(k - 2)) {
        d = k;
        break;
      }
    }
  }
  if (d < 0) return -1.0;

  const int delta = std::abs(rows[d] - rows[d + dir]);
  if (delta == 0) return 0.0;
  const int base = delta > 20 ? d : d + 3 * dir;
  const int far = delta > 20 ? d + 2 * dir : d + 40 * dir;
  if (far < 0 || far >= h) return -1.0;
  if (rows[base] == rows[far]) return -1.0;
  const double angle = static_cast<double>(std::abs(far - base)) / std::abs(rows[far] - rows[base]) * kDegreesPerSlope;
  return angle > 45.0 ? -1.0 : angle;
}

int CSkewCalc::SlopeSkew() {
  CkrvImage small;
  MakeSmallCopy(image_, kSmallCopyScale * image_.GetWidth(), kSmallCopyScale * image_.GetHeight(), small);
  const double a1 = HoldsPixels(&small) ? MeasureEdgeSlope(small) : -1.0;
  if (a1 > 0.0) {
    TurnBringingInDark(small, a1, TurnQuality::kFast);
    const double a2 = MeasureEdgeSlope(small);
    PaintDarkFrame(image_);
    TurnBringingInDark(image_, a2 <= a1 ? a1 : -a1, TurnQuality::kSmooth);
  }

  const DarkMap map(image_.GetPix());
  const int w = map.width();
  const int h = map.height();
  if (map.empty()) return 0;
  const DarkProfile profile = CountDarkPixels(map);
  auto darkRow = [&](int k) { return profile.rows[k] >= w; };
  auto darkColumn = [&](int k) { return profile.columns[k] >= h; };
  const int m = h / 2;
  int upper = 0, lower = h - 1, left = 0, right = w - 1;
  for (int k = m; k <= h - 1; ++k) {
    if (darkRow(k)) {
      upper = k;
      break;
    }
  }
  for (int k = m; k >= 2; --k) {
    if (darkRow(k)) {
      lower = k;
      break;
    }
  }
  for (int k = w / 2; k >= 0; --k) {
    if (darkColumn(k)) {
      left = k;
      break;
    }
  }
  for (int k = w / 2; k <= w - 1; ++k) {
    if (darkColumn(k)) {
      right = k;
      break;
    }
  }
  if (upper == 0 && lower == 0 && left == 0 && right == 0) return 0;
  // Top and bottom come swapped; the crop takes them so.
  return CropToBand(image_, KrvRect{left, h - lower, right, h - upper}) ? 1 : 0;
}

int CSkewCalc::AutoSkew(int mode, int trim) {
  if (mode != 2) {
    KrvRect cut{};
    return AutoSkewAfterCut(mode, trim, CutEdges(&cut) == 1 ? &cut : nullptr);
  }
  mode_ = mode;
  const int result = SlopeSkew();
  if (trim == 1) TrimBorder();
  return result;
}

int CSkewCalc::AutoSkewAfterCut(int mode, int trim, const KrvRect* cut) {
  mode_ = mode;
  int result = 0;
  if (cut != nullptr && SearchSkewOnCut(*cut) == 1) result = CutEdges();
  if (trim == 1) TrimBorder();
  return result;
}

}  // namespace plumbline
