#include "readers/shared/card_image_preparation.h"

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "platform/text.h"
#include "plumbline/image_skew.h"
#include "plumbline/image_special_calc.h"
#include "readers/shared/card_image_cleaning.h"
#include "readers/shared/card_image_faint_ink.h"
#include "readers/shared/card_paths.h"
#include "readers/shared/small_print_lines.h"

namespace {

constexpr int kOcrDpi = 300;
constexpr int kSharpenStrength = 8;

// What a card gets when no settings file was shipped for its side: drop
// most colour, keep the blue channel, where coloured inks are lightest.
constexpr int kBuiltInSaturation = 30;
constexpr int kBuiltInChannel = 3;
constexpr int kBuiltInThreshold = 113;

// What the preparation keeping faint ink uses where the side's settings
// leave a step off.
constexpr int kFaintInkGlareAndStains = 300;
constexpr int kFaintInkShare = 50;

// Saves the image after a step as <folder><stem>-<number>.bmp beside the scan.
class DebugImages {
 public:
  // Without a scan path there is no folder to write into (and never the
  // current one).
  DebugImages(bool enabled, const char16_t* imagePath)
      : enabled_(enabled && imagePath && *imagePath), imagePath_(platform::WideView(imagePath)) {}
  void Save(CImageSpecialCalc& image, int number) const {
    if (!enabled_) return;
    const std::u16string tail = u"-" + platform::FromUtf8(std::to_string(number)) + u".bmp";
    const std::u16string path = PathBesideImage(imagePath_, tail);
    if (FitsReaderPath(path)) image.SaveToFile(path.c_str(), u"bmp");
  }

 private:
  bool enabled_;
  std::u16string imagePath_;
};

void RunBuiltInRecipe(CImageSpecialCalc& image) {
  image.Saturation(kBuiltInSaturation);
  image.SplitRGB(kBuiltInChannel);
  image.Threshold(kBuiltInThreshold);
}

// The steps in the order they run; the debugging image numbers follow the
// steps' identities, so sharpening (5) is written after threshold (7).
void RunConfiguredSteps(CImageSpecialCalc& image, const SideSettings& settings, const DebugImages& debug) {
  if (settings.autoLevels == 1) {
    image.AutoColorLevel();
    debug.Save(image, 0);
  }
  if (settings.lighten != 0) {
    image.Lighten(settings.lighten);
    debug.Save(image, 1);
  }
  if (settings.contrast != 0) {
    image.Contrast(settings.contrast);
    debug.Save(image, 2);
  }
  // "h5": ink darker than this in every channel before the colour steps
  // comes back after them, whatever its cast (image 12).
  CkrvImage beforeColourSteps;
  const int darkInk = settings.darkInkLevel;
  if (darkInk > 0 && image.GetXImage()) beforeColourSteps.Copy(*image.GetXImage());
  if (settings.saturation != 0) {
    image.Saturation(settings.saturation);
    debug.Save(image, 3);
  }
  if (settings.colourChange == 1) {
    // "h4": the half-mixed edges of the removed print go too (image 11).
    CkrvImage beforeRemoval;
    const int fringeChroma = settings.fringeChroma;
    if (fringeChroma > 0 && image.GetXImage()) beforeRemoval.Copy(*image.GetXImage());
    image.ColorChange(settings.colourChangeRed, settings.colourChangeGreen, settings.colourChangeBlue);
    debug.Save(image, 4);
    if (beforeRemoval.IsValid() && WhitenColourFringes(*image.GetXImage(), beforeRemoval, fringeChroma))
      debug.Save(image, 11);
  }
  if (beforeColourSteps.IsValid() && RestoreDarkInk(*image.GetXImage(), beforeColourSteps, darkInk))
    debug.Save(image, 12);
  if (settings.channel != 0) {
    image.SplitRGB(settings.channel);
    debug.Save(image, 6);
  }
  // Additions to the chain, each off unless its key asks for it: glare
  // and stains evened out (image 13) and the background flattened (image 8) before the
  // threshold, ink at the edges (image 9) and long straight lines (image
  // 14) cleared after it.
  // "w": a card whose value ink the side's threshold would cut away
  // (faded values) has glare and stains evened out and its level raised
  // from its own ink.
  const bool fadedInk = settings.fadedInkShare != 0 && settings.measuredInkShare == 0 && image.GetXImage() &&
                        IsValueInkFaded(*image.GetXImage(), settings.threshold);
  const int glareGain =
      settings.glareAndStains > 100 ? settings.glareAndStains : (fadedInk ? kFaintInkGlareAndStains : 0);
  if (glareGain > 100 && image.GetXImage() && EvenOutGlareAndStains(*image.GetXImage(), glareGain))
    debug.Save(image, 13);
  if (settings.flattenBackground == 1 && image.GetXImage() && FlattenBackground(*image.GetXImage()))
    debug.Save(image, 8);
  // Hysteresis ("e2" above "e"): the same picture cut at the higher level,
  // for the dark ink to grow into.
  CkrvImage faintInk;
  const int faintLevel = settings.faintInkLevel;
  if (faintLevel > 0 && faintLevel <= 255 && image.GetXImage()) {
    faintInk.Copy(*image.GetXImage());
    faintInk.ConvertToBW(static_cast<uint8_t>(faintLevel));
  }
  // "e3" above "e": the level may rise that far when the page's letters
  // fall apart at "e" (thin and light faces).
  // "v": the level measured on the card's own value ink, "e" the fallback.
  int level = settings.threshold;
  if (settings.measuredInkShare != 0 && image.GetXImage())
    level = LevelFromMeasuredInk(*image.GetXImage(), settings.measuredInkShare, level);
  else if (fadedInk && image.GetXImage())
    level = std::max(level, LevelFromMeasuredInk(*image.GetXImage(), settings.fadedInkShare, level));
  if (const int highest = settings.highestThreshold; highest > level && image.GetXImage())
    level = LevelKeepingLettersWhole(*image.GetXImage(), level, highest);
  image.Threshold(level);
  if (faintInk.IsValid() && image.GetXImage()) GrowInkIntoFaintStrokes(*image.GetXImage(), faintInk);
  debug.Save(image, 7);
  if (settings.clearEdgeInk == 1 && image.GetXImage() && ClearInkAtEdges(*image.GetXImage())) debug.Save(image, 9);
  if (settings.clearLongLines == 1 && image.GetXImage() && ClearLongStraightLines(*image.GetXImage()))
    debug.Save(image, 14);
  // Label print that survived the threshold: lines of letters below "s"
  // percent of the values' height (image 10).
  if (settings.smallPrintPercent != 0 && image.GetXImage() &&
      ClearSmallPrintLines(*image.GetXImage(), settings.smallPrintPercent))
    debug.Save(image, 10);
  if (settings.sharpen == 1) {
    image.AutoPixelSharp(kSharpenStrength);
    debug.Save(image, 5);
  }
}

}  // namespace

int PrepareCardImageForOcr(const char16_t* trimmedImage, const SideSettings& settings, const char16_t* workingTiff,
                           const char16_t* imagePath) {
  const DebugImages debug(settings.debugImages == 1, imagePath);

  CImageSpecialCalc image;
  image.LoadImageW(trimmedImage);
  if (settings.present) {
    RunConfiguredSteps(image, settings, debug);
  } else {
    RunBuiltInRecipe(image);
  }
  image.AdjustDPIForOCR(kOcrDpi);
  image.SaveToFile(workingTiff, u"tif");
  return 1;
}

namespace {

// The side's settings with the faint-ink steps switched on.
SideSettings KeepingFaintInk(SideSettings settings) {
  if (!settings.present) {  // the built-in recipe's steps, as keys
    settings.present = true;
    settings.saturation = kBuiltInSaturation;
    settings.channel = kBuiltInChannel;
    settings.threshold = kBuiltInThreshold;
  }
  if (settings.glareAndStains <= 100) settings.glareAndStains = kFaintInkGlareAndStains;
  settings.flattenBackground = 1;
  if (settings.measuredInkShare == 0) settings.measuredInkShare = kFaintInkShare;
  settings.clearLongLines = 1;
  return settings;
}

}  // namespace

int PrepareCardImageKeepingFaintInk(const char16_t* trimmedImage, const SideSettings& settings,
                                    const char16_t* workingTiff, const char16_t* imagePath) {
  return PrepareCardImageForOcr(trimmedImage, KeepingFaintInk(settings), workingTiff, imagePath);
}

void TrimScanToCard(const char16_t* imagePath, const char16_t* trimmedImage) {
  CImageSkew skew;
  skew.LoadImageW(imagePath);
  skew.AutoCutEdge();
  skew.SaveImageToFile(trimmedImage);
}

void PrepareCardImageForSecondReading(const char16_t* trimmedImage, const SideSettings& settings, int32_t threshold,
                                      bool keepFaintInk, const char16_t* workingTiff, const char16_t* imagePath) {
  SideSettings again = settings;
  again.threshold = threshold;
  again.debugImages = 0;
  if (keepFaintInk) {
    PrepareCardImageKeepingFaintInk(trimmedImage, again, workingTiff, imagePath);
  } else {
    PrepareCardImageForOcr(trimmedImage, again, workingTiff, imagePath);
  }
}
