#pragma once
// An owned Leptonica image: the one deleter for every module that holds a
// Pix (the straightening library, the outside libraries, the OCR engine,
// the launcher, tests). Header only; the user links Leptonica itself.
#include <leptonica/allheaders.h>

#include <memory>

namespace platform {

struct PixDeleter {
  void operator()(Pix* pix) const { pixDestroy(&pix); }
};

// An owned Leptonica image (or an owned extra reference to one); empty is null.
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

}  // namespace platform
