#pragma once
// Card image preparation: turns the trimmed colour scan of a card into the
// two-level 300-dpi TIFF that the OCR engine reads, with a chain of tone and
// colour steps switched on and tuned by the side settings (section "cfg",
// read and checked by side_settings.h, where every key is listed with its
// default and range). Both card readers use it.

#include "readers/shared/side_settings.h"

/// Prepares `trimmedImage` for OCR and writes the result to `workingTiff`.
/// With a present settings file the steps run in this order, each when its
/// key asks for it: colour levels, lighten, contrast, saturation, colour
/// change, channel, [glare and stains evened out], [background flattening], threshold
/// (at "e" or at the measured value ink's level), [edge clearing], [long
/// line clearing], [small print clearing], sharpening. With "z" 1 each
/// writes <folder><stem>-N.bmp beside `imagePath` (the scan as given to the
/// reader), N being 0, 1, 2, 3, 4, 6, [13], [8], 7, [9], [14], [10] and 5 in
/// that order. Without a settings file
/// a built-in recipe runs (saturation 30, blue channel, threshold 113) and no
/// debugging image is written. The image is then tagged 300 dpi and saved as
/// TIFF. Always returns 1; a trimmed image that does not load leaves no TIFF.
int PrepareCardImageForOcr(const char16_t* trimmedImage, const SideSettings& settings, const char16_t* workingTiff,
                           const char16_t* imagePath);

/// Prepares the page as PrepareCardImageForOcr does, keeping faint ink:
/// the side's settings with glare and stains evened out ("g", 300 unless
/// set), background flattening ("n"), the threshold half way from the
/// measured value ink to the paper ("v", 50 unless set) and long-line
/// clearing ("l") switched on. For a second reading of values that failed
/// their checks on a worn card (faded grey ink, glare, stains, scanner
/// streaks): on a whole page it also lets dark label print through, so it
/// is no replacement for the side's own preparation. Without a settings
/// file the steps are added to the built-in recipe's saturation, channel
/// and threshold. Always returns 1; a trimmed image that does not load
/// leaves no TIFF.
int PrepareCardImageKeepingFaintInk(const char16_t* trimmedImage, const SideSettings& settings,
                                    const char16_t* workingTiff, const char16_t* imagePath);

/// The page of a further reading: the side's settings with the threshold
/// `threshold` and no debugging images, keeping faint ink too
/// (PrepareCardImageKeepingFaintInk) when `keepFaintInk` is set.
void PrepareCardImageForSecondReading(const char16_t* trimmedImage, const SideSettings& settings, int32_t threshold,
                                      bool keepFaintInk, const char16_t* workingTiff, const char16_t* imagePath);

/// Trims the scanner background from the scan at `imagePath` (the image
/// straightening library's AutoCutEdge) and saves the card to `trimmedImage`.
/// Nothing is reported: a scan that does not load leaves no file.
void TrimScanToCard(const char16_t* imagePath, const char16_t* trimmedImage);
