#pragma once
// The JPEG copy of a scan, written with libjpeg.
#include <string>

struct Pix;

namespace launcher {

inline constexpr int kJpegCopyQuality = 20;

// Encodes the picture as a colour JPEG (the picture's resolution goes into
// the JFIF header) and writes it to path, replacing an older file; the
// file is never left half-written. On failure returns false and, when
// error is given, says why.
bool SavePictureAsJpeg(Pix* picture, const std::string& path, int quality, std::string* error = nullptr);

}  // namespace launcher
