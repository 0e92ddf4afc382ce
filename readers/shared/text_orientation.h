#pragma once
// Tesseract's orientation detection (the "osd" data, Debian package
// tesseract-ocr-osd), asked whether a page's text stands upside down. The
// readers' own turn tests look at where a card's ink lies, which depends on
// the layout; the letters' own shapes do not. Used where it is sure, the
// readers' own tests deciding otherwise.
#include <string>

enum class HalfTurnVerdict { kUpright, kUpsideDown, kUnsure };

/// The verdict on the image at `utf8Path`: kUpright or kUpsideDown only when
/// the detection's confidence reaches Tesseract's own margin for acting on it
/// (7); kUnsure when the text lies sideways, the image or the orientation data
/// cannot be loaded, or the detection is less sure.
HalfTurnVerdict HalfTurnByTextOrientation(const std::string& utf8Path);
