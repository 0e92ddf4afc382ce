#include "plumbline/main_colour.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/shared_memory.h"
#include "plumbline/pix_views.h"

namespace plumbline {

namespace {

// The trace is formatted into a buffer of this many characters.
constexpr std::size_t kTraceBufferChars = 512;
constexpr int kSampleStep = 4;

}  // namespace

bool MeasureColourRatios(Pix* pix, ColourRatios& ratios) {
  PixPtr rgb = RgbView(pix);
  if (!rgb) return false;
  const int w = pixGetWidth(rgb.get());
  const int h = pixGetHeight(rgb.get());
  const l_uint32* data = pixGetData(rgb.get());
  const int wpl = pixGetWpl(rgb.get());
  double red = 0, green = 0, blue = 0;
  for (int y = 0; y < h; y += kSampleStep) {
    const l_uint32* line = data + static_cast<std::size_t>(h - 1 - y) * wpl;  // y from the bottom
    for (int x = 0; x < w; x += kSampleStep) {
      red += RedOf(line[x]);
      green += GreenOf(line[x]);
      blue += BlueOf(line[x]);
    }
  }
  const double pixels = static_cast<double>(w) * h;
  ratios = ColourRatios{red / pixels, green / pixels, blue / pixels};
  return true;
}

std::u16string FormatColourTrace(const ColourRatios& ratios) {
  char text[kTraceBufferChars];
  const int length =
      std::snprintf(text, sizeof text, "rRatio = %f \n gRatio = %f \n bRatio = %f \n --------------------------\n",
                    ratios.red, ratios.green, ratios.blue);
  if (length <= 0) return {};
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 1);
  return std::u16string(text, text + kept);  // ASCII only: widening is exact
}

void WriteTrace(const std::u16string& text) {
  if (text.empty()) return;
  const auto view = platform::SharedMemoryView::OpenExisting(kTraceSectionName);
  if (!view || view->data() == nullptr) return;
  const std::size_t roomChars = view->size() / sizeof(char16_t);
  if (roomChars == 0) return;
  const std::size_t chars = std::min(text.size(), roomChars - 1);
  auto* out = static_cast<unsigned char*>(view->data());
  std::memcpy(out, text.data(), chars * sizeof(char16_t));
  const char16_t zero = 0;
  std::memcpy(out + chars * sizeof(char16_t), &zero, sizeof zero);
}

}  // namespace plumbline
