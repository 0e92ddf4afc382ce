#pragma once
// The main-colour measure of a card and its trace line. Internal.
#include <string>

struct Pix;

namespace plumbline {

// Mean red, green and blue of a card, sampled at every fourth column of
// every fourth row (rows counted from the bottom) but divided by the full
// pixel count.
struct ColourRatios {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// The ratios of `pix`; false when it cannot be read.
bool MeasureColourRatios(Pix* pix, ColourRatios& ratios);

// The trace text: "rRatio = %f \n gRatio = %f \n bRatio = %f \n" and a
// line of dashes.
std::u16string FormatColourTrace(const ColourRatios& ratios);

// The shared-memory section the trace goes to.
inline constexpr const char* kTraceSectionName = "/CITIZENCARD_DRIVECARD";

// Copies `text` and its terminating zero (UTF-16) to the start of the
// trace section when another process has created it; never creates it.
// A section too small for the whole text gets as much as fits, still
// terminated.
void WriteTrace(const std::u16string& text);

}  // namespace plumbline
