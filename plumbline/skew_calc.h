#pragma once
// CSkewCalc: the worker behind CImageSkew's trimming and straightening,
// made afresh for one call. Every decision rests on the dark test of
// dark_map.h; rows count from the bottom, crop rectangles from the top.
#include <optional>

#include "outside/krv_image.h"

namespace plumbline {

// Spans measured on one turned copy (see CSkewCalc::MeasureSpan).
struct SpanMeasure {
  int horizontal = 0;
  int vertical = 0;
  int Smaller() const { return horizontal < vertical ? horizontal : vertical; }
};

class CSkewCalc {
 public:
  // Works on `image` in place; the caller keeps it alive and valid.
  explicit CSkewCalc(CkrvImage& image) : image_(image) {}

  // Trims the dark scanner background: 1 and the crop rectangle when the
  // image was cropped, 0 when nothing was found to cut.
  int CutEdges(KrvRect* cropped = nullptr);
  // Crops where the stepped border walk stops, when any side moved.
  void TrimBorder();
  // Turns a copy of `image` by `degrees` (a plain copy at 0) and measures
  // how far its dark edges lie apart across and along.
  static SpanMeasure MeasureSpan(const CkrvImage& image, double degrees);
  // The angle search on a 30 % copy, then the turn: 1 when turned, 0 when
  // CutEdges found nothing.
  int SearchSkew();
  // SearchSkew's search and turn on an image CutEdges has already cut to
  // `cut`: 1.
  int SearchSkewOnCut(const KrvRect& cut);
  // The skew in degrees (never negative) read from the slope of the edge of
  // the dark band next to the middle row; -1 without a usable edge.
  static double MeasureEdgeSlope(CkrvImage& image);
  // Straightens by the edge slope and crops to the dark lines around the
  // middle: 1 when cropped, 0 otherwise.
  int SlopeSkew();
  // Mode 2 runs SlopeSkew, any other mode SearchSkew and then CutEdges on
  // the turned image; trim switch 1 runs TrimBorder afterwards.
  int AutoSkew(int mode, int trim);
  // AutoSkew in a mode other than 2 on an image CutEdges has already cut to
  // `cut` (null: it found nothing to cut), without cutting it again.
  int AutoSkewAfterCut(int mode, int trim, const KrvRect* cut);

 private:
  CkrvImage& image_;
  std::optional<int> mode_;  // orientation mode; unset for CutEdges alone
};

}  // namespace plumbline
