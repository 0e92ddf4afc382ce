#pragma once
// The side settings file of a card reader (section "cfg"): every key the
// readers know, read once into typed values, each with its default and the
// range of values that mean something. A missing file, key or value gives
// the default; a value that is no whole number, or lies outside its key's
// range, is a problem: it is reported and never used.
//
// key  member                default  range          meaning
// z    debugImages           0        any            1: a debugging image after every step that runs
// i    autoLevels            0        any            1: automatic colour levels
// a    lighten               0        -100..100      not 0: lighten by this amount
// b    contrast              0        -100..100      not 0: contrast by this amount
// c    saturation            0        -100..100      not 0: saturation by this amount
// h    colourChange          0        any            1: colour change with h1, h2, h3
// h1   colourChangeRed       30       -510..255      first value of the colour change
// h2   colourChangeGreen     30       -510..255      second value
// h3   colourChangeBlue      30       -510..255      third value
// h4   fringeChroma          0        0..255         not 0: with "h", the fringes of removed print too
// h5   darkInkLevel          0        0..255         not 0: ink darker than this comes back after the colour steps
// d    channel               0        0..3           not 0: keep channel 1 red, 2 green, 3 blue
// g    glareAndStains        0        0..800         above 100: even out glare and stains, each gain at most this
//                                                    percent
// n    flattenBackground     0        any            1: flatten the background before the threshold
// e    threshold             110      0..255         threshold to black and white, always applied
// e2   faintInkLevel         0        0..255         not 0: hysteresis, ink grows into touching pixels darker than this
// e3   highestThreshold      0        0..255         above "e": the level may rise this far to keep letters whole
// v    measuredInkShare      0        0..99          not 0: threshold this percent of the way from the measured
//                                                    value ink to the paper ("e" when nothing is measured)
// w    fadedInkShare         0        0..99          not 0, "v" 0: a card whose measured value ink is no darker
//                                                    than "e" has glare and stains evened out ("g" or 300) and
//                                                    the threshold this percent of the way from that ink to the
//                                                    paper (never below "e"); other cards are left as they are
// o    clearEdgeInk          0        any            1: clear ink touching the image's edge after the threshold
// l    clearLongLines        0        any            1: clear straight lines longer than a letter after the threshold
// s    smallPrintPercent     0        0..99          not 0: clear text lines below this percent of the values' height
// q    sharpen               0        any            1: sharpening with strength 8
// f    keepWorkingTiff       0        any            1: copy the working TIFF beside the scan after OCR
// OFN  nameAfterNumber       0        any            not 0: name the result file after the card's number
// r    secondReadingThreshold 0       0..255         not 0: values that fail their checks are read again
//                                                    from the page prepared with this threshold
// r2   secondReadingKeepsFaintInk 0   any            1: values still failing are read a third time, from
//                                                    that page keeping faint ink (g, n, v, l on)
//
// Switches ("any") take every whole number, as of old: only 1 (for OFN,
// anything but 0) switches on.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The values of one side settings file.
struct SideSettings {
  bool present = false;  // the file could be opened for reading
  int32_t debugImages = 0;
  int32_t autoLevels = 0;
  int32_t lighten = 0;
  int32_t contrast = 0;
  int32_t saturation = 0;
  int32_t colourChange = 0;
  int32_t colourChangeRed = 30;
  int32_t colourChangeGreen = 30;
  int32_t colourChangeBlue = 30;
  int32_t fringeChroma = 0;
  int32_t darkInkLevel = 0;
  int32_t channel = 0;
  int32_t glareAndStains = 0;
  int32_t flattenBackground = 0;
  int32_t threshold = 110;
  int32_t faintInkLevel = 0;
  int32_t highestThreshold = 0;
  int32_t measuredInkShare = 0;
  int32_t fadedInkShare = 0;
  int32_t clearEdgeInk = 0;
  int32_t clearLongLines = 0;
  int32_t smallPrintPercent = 0;
  int32_t sharpen = 0;
  int32_t keepWorkingTiff = 0;
  int32_t nameAfterNumber = 0;
  int32_t secondReadingThreshold = 0;
  int32_t secondReadingKeepsFaintInk = 0;
};

/// One key of the section: its name, where it goes and its valid range
/// (the default is the member's initial value).
struct SideSettingsKey {
  std::u16string_view name;
  int32_t SideSettings::*value;
  int32_t lowest;
  int32_t highest;
};

/// Every key, in the order of the table above.
std::span<const SideSettingsKey> SideSettingsKeys();

/// What is wrong with a settings file, one line per key ("e=abc: not a
/// whole number").
using SettingsProblems = std::vector<std::string>;

/// Reads every key of section "cfg" of `path` (UTF-8; empty: no file).
/// A value that is no whole number (blanks around it allowed, an optional
/// sign, digits, nothing else) or does not fit 32 bits is added to
/// `problems` and the key keeps its default.
SideSettings ReadSideSettings(const std::string& path, SettingsProblems& problems);

/// Adds a problem for every value outside its key's range.
void ValidateSideSettings(const SideSettings& settings, SettingsProblems& problems);

/// Reads and validates `path`; with any problem, writes them to standard
/// error (with the path) and returns nothing.
std::optional<SideSettings> LoadSideSettings(const std::string& path);

/// The whole number in `text`, or nothing: blanks around it, an optional
/// sign, then digits only, within 32 bits.
std::optional<int32_t> ParseSettingsNumber(std::u16string_view text);
