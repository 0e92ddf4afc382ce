// Times the straightening library's operations on a synthetic 300-dpi card
// scan (about 1000 x 650 pixels, the card a little turned on the scanner's
// dark background) next to the nearest Leptonica routine on the same image
// in the same run. Prints figures; checks nothing.
//
//   plumbline_bench [repeats]
#include <leptonica/allheaders.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "outside/krv_image.h"
#include "plumbline/image_fetch.h"
#include "plumbline/image_skew.h"
#include "plumbline/image_special_calc.h"
#include "plumbline/image_turn_level.h"

namespace {

constexpr int kScanWidth = 1000;
constexpr int kScanHeight = 650;
constexpr int kMargin = 24;

l_uint32 Rgb(int r, int g, int b) {
  l_uint32 v = 0;
  composeRGBPixel(r, g, b, &v);
  return v;
}

void Fill(Pix* pix, int x, int y, int w, int h, l_uint32 colour) {
  BOX* box = boxCreate(x, y, w, h);
  pixSetInRectArbitrary(pix, box, colour);
  boxDestroy(&box);
}

// Up to +-3 levels per channel, as a scanner's sensor gives: even areas
// are not quite even.
void AddSensorNoise(Pix* pix) {
  uint32_t state = 12345;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 24) % 7) - 3;
  };
  const int w = pixGetWidth(pix), h = pixGetHeight(pix), wpl = pixGetWpl(pix);
  for (int y = 0; y < h; ++y) {
    l_uint32* line = pixGetData(pix) + y * wpl;
    for (int x = 0; x < w; ++x) {
      l_int32 r, g, b;
      extractRGBValues(line[x], &r, &g, &b);
      composeRGBPixel(std::clamp(r + next(), 0, 255), std::clamp(g + next(), 0, 255), std::clamp(b + next(), 0, 255),
                      &line[x]);
    }
  }
}

// A pale pink card with a photo, a title and lines of words, turned by
// 1.2 degrees and laid on a dark background.
Pix* MakeScan() {
  const int cw = kScanWidth - 2 * kMargin - 20;
  const int ch = kScanHeight - 2 * kMargin - 20;
  Pix* card = pixCreate(cw, ch, 32);
  pixSetAllArbitrary(card, Rgb(246, 226, 230));
  Fill(card, 30, 120, 230, 290, Rgb(120, 110, 100));  // photo
  Fill(card, 300, 40, 560, 40, Rgb(200, 30, 40));     // red title band
  for (int line = 0; line < 9; ++line) {
    const int top = 130 + line * 48;
    for (int x = 300; x < 300 + 330 + (line % 3) * 100; x += 26) Fill(card, x, top, 19, 22, Rgb(30, 30, 40));
  }
  Pix* turned = pixRotate(card, static_cast<float>(1.2 * M_PI / 180.0), L_ROTATE_AREA_MAP, L_BRING_IN_BLACK, cw, ch);
  pixDestroy(&card);
  Pix* scan = pixCreate(kScanWidth, kScanHeight, 32);
  pixSetAllArbitrary(scan, Rgb(22, 22, 26));
  const int tw = std::min(pixGetWidth(turned), kScanWidth - 2 * kMargin);
  const int th = std::min(pixGetHeight(turned), kScanHeight - 2 * kMargin);
  pixRasterop(scan, kMargin, kMargin, tw, th, PIX_SRC, turned, 0, 0);
  pixDestroy(&turned);
  AddSensorNoise(scan);
  pixSetResolution(scan, 300, 300);
  return scan;
}

using Clock = std::chrono::steady_clock;

// Best and median milliseconds of `repeats` runs of `run`, each after an
// untimed `prepare`. On a shared machine the best run is the operation's
// own cost; the median shows what other work on the machine adds.
struct Timing {
  double best = 0;
  double median = 0;
};

Timing TimeRuns(int repeats, const std::function<void()>& prepare, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    prepare();
    const auto start = Clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return Timing{times.front(), times[times.size() / 2]};
}

struct Reference {
  const char* name;
  Timing time;
};

void PrintRow(const char* name, const Timing& t, double megapixels, const Reference& ref) {
  std::printf("%-30s %8.3f %8.3f ms %8.1f MP/s   %-38s %7.3f ms  x%.2f\n", name, t.best, t.median,
              megapixels / (t.best / 1000.0), ref.name, ref.time.best, t.best / ref.time.best);
}

// A private folder for the file round trips, removed at the end.
struct TempFolder {
  std::string path;
  TempFolder() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/plumbline-bench-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path = buffer.data();
  }
  ~TempFolder() {
    for (const char* name : {"/scan.bmp", "/trimmed.bmp", "/work.tif"}) unlink((path + name).c_str());
    if (!path.empty()) rmdir(path.c_str());
  }
  std::u16string Wide(const char* name) const {
    const std::string full = path + name;
    return std::u16string(full.begin(), full.end());  // mkdtemp names are ASCII under an ASCII base
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  setMsgSeverity(L_SEVERITY_NONE);
  Pix* scanPix = MakeScan();
  const double mp = static_cast<double>(kScanWidth) * kScanHeight / 1e6;
  TempFolder folder;
  if (folder.path.empty()) {
    std::fprintf(stderr, "plumbline_bench: cannot make a temporary folder\n");
    return 1;
  }
  CkrvImage scan;
  scan.TakePix(pixCopy(nullptr, scanPix));
  const std::u16string scanPath = folder.Wide("/scan.bmp");
  if (!scan.Save(scanPath.c_str(), u"bmp")) {
    std::fprintf(stderr, "plumbline_bench: cannot save the scan in %s\n", folder.path.c_str());
    return 1;
  }

  // Leptonica's own routines on the same image.
  Pix* greyPix = nullptr;
  Pix* out = nullptr;
  auto drop = [&] { pixDestroy(&out); };
  const Reference threshold{"pixConvertRGBToGray+ThresholdToBinary", TimeRuns(repeats, drop, [&] {
                              greyPix = pixConvertRGBToGray(scanPix, 0.0f, 0.0f, 0.0f);
                              out = pixThresholdToBinary(greyPix, 113);
                              pixDestroy(&greyPix);
                            })};
  const Reference turn90{"pixRotate90", TimeRuns(repeats, drop, [&] { out = pixRotate90(scanPix, 1); })};
  BOX* box = boxCreate(50, 40, 900, 560);
  const Reference crop{"pixClipRectangle",
                       TimeRuns(repeats, drop, [&] { out = pixClipRectangle(scanPix, box, nullptr); })};
  const Reference turnSmall{"pixRotate (1.2 deg, area map)", TimeRuns(repeats, drop, [&] {
                              out = pixRotate(scanPix, 0.021f, L_ROTATE_AREA_MAP, L_BRING_IN_BLACK, kScanWidth,
                                              kScanHeight);
                            })};
  drop();
  boxDestroy(&box);

  std::printf("plumbline_bench: %d x %d 32-bit scan (%.2f MP), %d runs each; rate and ratio from the best run\n\n",
              kScanWidth, kScanHeight, mp, repeats);
  std::printf("%-30s %8s %8s %13s   %-38s %10s  %s\n", "operation", "best", "median", "rate", "Leptonica reference",
              "best", "ratio");

  // CImageSkew works on a borrowed copy of the scan.
  CkrvImage work;
  auto freshScan = [&] { work.Copy(scan); };
  auto skewRow = [&](const char* name, const std::function<void(CImageSkew&)>& op, const Reference& ref) {
    PrintRow(name,
             TimeRuns(repeats, freshScan,
                      [&] {
                        CImageSkew skew(&work);
                        op(skew);
                      }),
             mp, ref);
  };
  skewRow(
      "CImageSkew::AutoCutEdge", [](CImageSkew& s) { s.AutoCutEdge(); }, threshold);
  skewRow(
      "CImageSkew::AutoSkew(0, 1)", [](CImageSkew& s) { s.AutoSkew(0, 1); }, turnSmall);
  skewRow(
      "CImageSkew::AutoSkew(2, 1)", [](CImageSkew& s) { s.AutoSkew(2, 1); }, turnSmall);

  // CImageSpecialCalc takes its image from a file; each run starts from a
  // copy of the loaded scan.
  CImageSpecialCalc source;
  source.LoadImageW(scanPath.c_str());
  CImageSpecialCalc calc;
  auto freshCalc = [&] { calc.Copy(source); };
  auto calcRow = [&](const char* name, const std::function<void()>& op, const Reference& ref) {
    PrintRow(name, TimeRuns(repeats, freshCalc, op), mp, ref);
  };
  int colour = 0;
  calcRow(
      "GetMainColor", [&] { calc.GetMainColor(colour); }, threshold);
  calcRow(
      "ColorChange(30, 30, 30)", [&] { calc.ColorChange(30, 30, 30); }, threshold);
  calcRow(
      "Lighten(20)", [&] { calc.Lighten(20); }, threshold);
  calcRow(
      "Contrast(20)", [&] { calc.Contrast(20); }, threshold);
  calcRow(
      "Saturation(30)", [&] { calc.Saturation(30); }, threshold);
  calcRow(
      "SplitRGB(3)", [&] { calc.SplitRGB(3); }, threshold);
  calcRow(
      "Threshold(113)", [&] { calc.Threshold(113); }, threshold);
  calcRow(
      "AutoColorLevel", [&] { calc.AutoColorLevel(); }, threshold);
  calcRow(
      "AutoPixelSharp(8)", [&] { calc.AutoPixelSharp(8); }, threshold);
  calcRow(
      "Rotate(90)", [&] { calc.Rotate(90); }, turn90);
  CImageSpecialCalc noDestination;
  calcRow(
      "Crop(50, 40, 950, 600)",
      [&] {
        calc.Crop(KrvRect{50, 40, 950, 600}, &noDestination);
      },
      crop);

  std::list<_tagImgTxtRc> regions;
  skewRow(
      "CImageFetch::GetContent", [&](CImageSkew&) { CImageFetch(&work).GetContent(&regions); }, threshold);
  skewRow(
      "CImageTurnLevel::TurnLevel", [&](CImageSkew&) { CImageTurnLevel(&work, nullptr).TurnLevel(); }, threshold);

  // One card as the identity-card reader treats it, in memory: trim, main
  // colour, the built-in preparation and its threshold, the resolution tag.
  const Timing chain = TimeRuns(repeats, freshScan, [&] {
    CImageSkew(&work).AutoCutEdge();
    CImageSpecialCalc card;
    card.Copy(source);  // stands in for loading the trimmed image
    card.GetXImage()->TakePix(pixClone(work.GetPix()));
    card.GetMainColor(colour);
    card.Saturation(30);
    card.SplitRGB(3);
    card.Threshold(113);
    card.AdjustDPIForOCR(300);
  });
  // The same with the readers' file round trips (BMP after trimming, TIFF at
  // the end).
  const std::u16string trimmedPath = folder.Wide("/trimmed.bmp");
  const std::u16string workPath = folder.Wide("/work.tif");
  const Timing chainWithFiles = TimeRuns(
      repeats, [] {},
      [&] {
        CImageSkew skew(nullptr);
        skew.LoadImageW(scanPath.c_str());
        skew.AutoCutEdge();
        skew.SaveImageToFile(trimmedPath.c_str());
        CImageSpecialCalc card;
        card.LoadImageW(trimmedPath.c_str());
        card.GetMainColor(colour);
        card.Saturation(30);
        card.SplitRGB(3);
        card.Threshold(113);
        card.AdjustDPIForOCR(300);
        card.SaveToFile(workPath.c_str(), u"tif");
      });
  std::printf(
      "\none card, trim + colour + preparation + threshold (best / median): %.2f / %.2f ms in memory, "
      "%.2f / %.2f ms with its files\n",
      chain.best, chain.median, chainWithFiles.best, chainWithFiles.median);
  pixDestroy(&scanPix);
  return 0;
}
