#pragma once
// Card image preparation: turns the trimmed colour scan of a card into the
// two-level 300-dpi TIFF that the OCR engine reads, with a chain of tone and
// colour steps switched on and tuned by the side settings file (section
// "cfg"). Both card readers use it.
//
// Keys, with their defaults: "i" 0 (1: automatic colour levels), "a" 0
// (lighten), "b" 0 (contrast), "c" 0 (saturation), "h" 0 (1: colour change
// with "h1", "h2", "h3", each 30), "d" 0 (keep channel 1 red, 2 green,
// 3 blue), "e" 110 (threshold, always applied), "q" 0 (1: sharpening 8),
// "z" 0 (1: a debugging image after every step that runs).
// Added steps, off by default: "n" 0 (1: flatten the background before the
// threshold, debugging image 8), "e2" 0 (1..255: hysteresis, the ink of
// threshold "e" grows into touching pixels darker than "e2"), "o" 0 (1: clear ink that touches the
// image's edge after the threshold, debugging image 9), "s" 0 (1..99: after
// the threshold, clear whole text lines whose letters are below that
// percentage of the values' height, debugging image 10).

/// Prepares `trimmedImage` for OCR and writes the result to `workingTiff`.
/// With a readable `settingsPath` the steps run in this order, each when its
/// key asks for it: colour levels, lighten, contrast, saturation, colour
/// change, channel, [background flattening], threshold, [edge clearing],
/// [small print clearing], sharpening. With "z" 1 each writes
/// <folder><stem>-N.bmp beside `imagePath` (the scan as given to the reader),
/// N being 0, 1, 2, 3, 4, 6, [8], 7, [9], [10] and 5 in that order. Without a settings file
/// a built-in recipe runs (saturation 30, blue channel, threshold 113) and no
/// debugging image is written. The image is then tagged 300 dpi and saved as
/// TIFF. Always returns 1; a trimmed image that does not load leaves no TIFF.
int PrepareCardImageForOcr(const char16_t* trimmedImage, const char16_t* settingsPath, const char16_t* workingTiff,
                           const char16_t* imagePath);

/// Trims the scanner background from the scan at `imagePath` (the image
/// straightening library's AutoCutEdge) and saves the card to `trimmedImage`.
/// Nothing is reported: a scan that does not load leaves no file.
void TrimScanToCard(const char16_t* imagePath, const char16_t* trimmedImage);
