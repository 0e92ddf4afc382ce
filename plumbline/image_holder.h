#pragma once
// The image rules that CImageSkew, CImageFetch and CImageTurnLevel share: a
// pointer to an image that is either borrowed from the caller or owned
// because the object loaded it.
#include "outside/krv_image.h"

namespace plumbline {

// Releases the image when owned (a borrowed one is only dropped); the
// pointer ends null and the flag false.
void ReleaseIfOwned(CkrvImage*& image, bool& owned);

// Drops the current image as above, then loads `path` into a new image
// that becomes owned. 1 on success; on failure the new image is released,
// the pointer is null and 0 comes back.
int LoadOwnedImage(CkrvImage*& image, bool& owned, const char16_t* path);

}  // namespace plumbline
