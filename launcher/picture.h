#pragma once
// The launcher's one picture (the scan), held as a Leptonica image, and the
// operations the scan step and the JPEG copy apply to it.
#include <memory>
#include <string>

#include "platform/pix_ptr.h"

namespace launcher {

using platform::PixPtr;

// The blanked picture: one white pixel, what a view shows with no scan.
PixPtr MakeBlankPicture();

// Cuts the picture to the smallest rectangle holding every pixel that
// differs from black by more than 10 in red, green or blue. A picture with
// no such pixel is returned whole (there is nothing to keep it to).
PixPtr CropNearBlackBorders(Pix* picture);

// Writes the picture as BMP, resolution kept, replacing an older file; the
// file is never left half-written. False with errno set on failure.
bool SavePictureAsBmp(Pix* picture, const std::string& path);

}  // namespace launcher
