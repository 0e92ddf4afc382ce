#pragma once
// The pages of an image file: every page of a multi-page TIFF, one page of
// any other format Leptonica reads.
#include <string>

#include "platform/pix_ptr.h"

namespace tess_engine {

// How many pages the file holds: the TIFF's page count, 1 for another
// image format, 0 when the file cannot be opened or its type is unknown.
int ImagePageCount(const std::string& imagePath);

// The page at `index` (from 0); empty when it does not read.
platform::PixPtr ReadImagePage(const std::string& imagePath, int index);

}  // namespace tess_engine
