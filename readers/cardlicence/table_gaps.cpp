#include "readers/cardlicence/table_gaps.h"

#include <leptonica/allheaders.h>

#include <vector>

#include "platform/pix_ptr.h"
#include "platform/text.h"

namespace {

using platform::PixPtr;

// Specks left by the preparation do not make a column of print.
constexpr int kLeastInkOfPrint = 3;

// Per column, whether print stands in it.
std::vector<bool> InkedColumns(Pix* ink) {
  const int width = pixGetWidth(ink), height = pixGetHeight(ink);
  std::vector<bool> inked(static_cast<std::size_t>(width), false);
  for (int x = 0; x < width; ++x) {
    int count = 0;
    for (int y = 0; y < height && count < kLeastInkOfPrint; ++y) {
      l_uint32 value = 0;
      if (pixGetPixel(ink, x, y, &value) == 0 && value != 0) ++count;
    }
    inked[static_cast<std::size_t>(x)] = count >= kLeastInkOfPrint;
  }
  return inked;
}

struct Stretch {
  int from;
  int to;  // one past the last column
};

// The columns kept: every inked column, and of each blank run its first
// `widestGap` columns.
std::vector<Stretch> KeptStretches(const std::vector<bool>& inked, int widestGap) {
  std::vector<Stretch> kept;
  const int width = static_cast<int>(inked.size());
  for (int x = 0; x < width;) {
    int end = x;
    while (end < width && inked[static_cast<std::size_t>(end)] == inked[static_cast<std::size_t>(x)]) ++end;
    const int keep = inked[static_cast<std::size_t>(x)] ? end - x : std::min(end - x, widestGap);
    if (!kept.empty() && kept.back().to == x) kept.back().to = x + keep;
    else kept.push_back({x, x + keep});
    x = end;
  }
  return kept;
}

}  // namespace

bool CloseColumnGaps(const std::u16string& tiffPath, int widestGap) {
  const std::string path = platform::ToUtf8(tiffPath);
  const PixPtr page(pixRead(path.c_str()));
  if (!page || pixGetDepth(page.get()) != 1) return false;
  const PixPtr ink(pixRemoveBorderConnComps(page.get(), 8));
  if (!ink) return false;
  const std::vector<Stretch> kept = KeptStretches(InkedColumns(ink.get()), widestGap);
  int width = 0;
  for (const Stretch& stretch : kept) width += stretch.to - stretch.from;
  if (width == pixGetWidth(page.get())) return true;
  const PixPtr closed(pixCreate(width, pixGetHeight(page.get()), 1));
  if (!closed) return false;
  pixCopyResolution(closed.get(), page.get());
  int x = 0;
  for (const Stretch& stretch : kept) {
    pixRasterop(closed.get(), x, 0, stretch.to - stretch.from, pixGetHeight(page.get()), PIX_SRC, ink.get(),
                stretch.from, 0);
    x += stretch.to - stretch.from;
  }
  return pixWrite(path.c_str(), closed.get(), IFF_TIFF_G4) == 0;
}
