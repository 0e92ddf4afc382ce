#include "readers/cardlicence/category_rows.h"

#include <algorithm>

#include <leptonica/allheaders.h>

#include "platform/pix_ptr.h"
#include "platform/text.h"
#include "readers/shared/card_sides.h"

namespace {

// Where the names and the dates stand, as shares of the table side's width
// in percent: the names at the left edge, the dates of columns 10 and 11
// across the middle.
constexpr int kNamesFrom = 2, kNamesTo = 14;
constexpr int kDatesFrom = 20, kDatesTo = 70;

// Ink per image row, counted from the top.
using platform::PixPtr;

PixPtr TwoLevelImage(const std::u16string& tiffPath) {
  PixPtr page(pixRead(platform::ToUtf8(tiffPath).c_str()));
  if (!page) return nullptr;
  return PixPtr(pixGetDepth(page.get()) == 1 ? pixClone(page.get()) : pixConvertTo1(page.get(), 128));
}

// Ink per image row between two shares of the width, in percent.
std::vector<int> InkPerRow(Pix* ink, int fromPercent, int toPercent) {
  const int width = static_cast<int>(pixGetWidth(ink));
  const int height = static_cast<int>(pixGetHeight(ink));
  std::vector<int> profile(static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = width * fromPercent / 100; x < width * toPercent / 100; ++x) {
      l_uint32 value = 0;
      pixGetPixel(ink, x, y, &value);
      profile[static_cast<std::size_t>(y)] += value != 0 ? 1 : 0;
    }
  }
  return profile;
}

int Overlap(const InkBand& a, const InkBand& b) {
  return std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
}

int InkOf(const InkBand& band, const std::vector<int>& inkPerRow) {
  int ink = 0;
  for (int y = band.top; y <= band.bottom; ++y) ink += inkPerRow[static_cast<std::size_t>(y)];
  return ink;
}

// The bands holding at least a third of the heaviest band's ink: two dates
// each, where the rules, guilloche and specks that outlived the colour's
// removal hold far less.
std::vector<InkBand> HeavyBands(std::vector<InkBand> bands, const std::vector<int>& inkPerRow) {
  int heaviest = 0;
  for (const InkBand& band : bands) heaviest = std::max(heaviest, InkOf(band, inkPerRow));
  std::erase_if(bands, [&](const InkBand& band) { return 3 * InkOf(band, inkPerRow) < heaviest; });
  return bands;
}

int Centre(const InkBand& band) { return (band.top + band.bottom) / 2; }

// The `count` bands in a row whose steps from one to the next differ
// least: the table's rows, without a column heading, a speck or an edge
// above or below them. Nothing when there are fewer bands, or when their
// steps differ by more than a quarter of the mean step.
std::optional<std::vector<InkBand>> EvenlyPitchedRun(const std::vector<InkBand>& bands, std::size_t count) {
  if (bands.size() < count || count < 2) return std::nullopt;
  std::optional<std::size_t> bestStart;
  int bestSpread = 0;
  for (std::size_t start = 0; start + count <= bands.size(); ++start) {
    int least = Centre(bands[start + 1]) - Centre(bands[start]), most = least;
    for (std::size_t i = start + 1; i + 1 < start + count; ++i) {
      const int step = Centre(bands[i + 1]) - Centre(bands[i]);
      least = std::min(least, step);
      most = std::max(most, step);
    }
    const int meanStep = (Centre(bands[start + count - 1]) - Centre(bands[start])) / static_cast<int>(count - 1);
    if (most - least > meanStep / 4) continue;
    if (!bestStart || most - least < bestSpread) {
      bestStart = start;
      bestSpread = most - least;
    }
  }
  if (!bestStart) return std::nullopt;
  return std::vector<InkBand>(bands.begin() + static_cast<std::ptrdiff_t>(*bestStart),
                              bands.begin() + static_cast<std::ptrdiff_t>(*bestStart + count));
}

}  // namespace

std::vector<InkBand> BandsOfProfile(const std::vector<int>& inkPerRow, int joinGap, int lowestBand) {
  std::vector<InkBand> bands;
  for (int y = 0; y < static_cast<int>(inkPerRow.size()); ++y) {
    if (inkPerRow[static_cast<std::size_t>(y)] == 0) continue;
    if (!bands.empty() && y - bands.back().bottom - 1 <= joinGap) bands.back().bottom = y;
    else bands.push_back({y, y});
  }
  std::erase_if(bands, [&](const InkBand& band) { return band.bottom - band.top + 1 < lowestBand; });
  return bands;
}

std::optional<std::vector<std::size_t>> HeldRowsOnImage(const std::u16string& tiffPath) {
  const PixPtr image = TwoLevelImage(tiffPath);
  if (!image || pixGetHeight(image.get()) < 100) return std::nullopt;
  // letters are a tenth of a row's pitch tall at the least; rows stand a
  // third of a letter apart at the most
  const int pitch = static_cast<int>(pixGetHeight(image.get())) / static_cast<int>(kCardBackFieldCount + 1);
  const auto rowsOf = [&](Pix* ink) {
    return EvenlyPitchedRun(BandsOfProfile(InkPerRow(ink, kNamesFrom, kNamesTo), 2, pitch / 4), kCardBackFieldCount);
  };
  // The scanner's ground left in a corner by trimming a tilted card merges
  // with the rows beside it: the names are sought without the ink that
  // touches the edges first, and on the whole image when that loses them
  // (rules that survived the preparation join them to an edge).
  const PixPtr offTheEdges(pixRemoveBorderConnComps(image.get(), 8));
  std::optional<std::vector<InkBand>> rows = offTheEdges ? rowsOf(offTheEdges.get()) : std::nullopt;
  if (!rows) rows = rowsOf(image.get());
  if (!rows) return std::nullopt;
  std::vector<std::size_t> held;
  const std::vector<int> dateInk = InkPerRow(image.get(), kDatesFrom, kDatesTo);
  // the card's edges above and below the table do not count
  std::vector<InkBand> beside = BandsOfProfile(dateInk, 2, pitch / 4);
  std::erase_if(beside, [&](const InkBand& band) {
    return band.bottom < rows->front().top || band.top > rows->back().bottom;
  });
  for (const InkBand& dates : HeavyBands(std::move(beside), dateInk)) {
    std::size_t best = 0;
    for (std::size_t row = 1; row < rows->size(); ++row)
      if (Overlap((*rows)[row], dates) > Overlap((*rows)[best], dates)) best = row;
    if (Overlap((*rows)[best], dates) > 0 && (held.empty() || held.back() < best)) held.push_back(best);
  }
  return held;
}
