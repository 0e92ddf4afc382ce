#pragma once
// Small pieces the image object's source files share. Internal to KrvImageU.
#include <leptonica/allheaders.h>

#include "outside/krv_image.h"
#include "platform/pix_ptr.h"

namespace krv {

// Hands a new image to dst, or to self when dst is null; false (and nothing
// changed) when the operation produced no image.
inline bool Deliver(Pix* result, CkrvImage* self, CkrvImage* dst) {
  if (!result) return false;
  (dst ? dst : self)->TakePix(result);
  return true;
}

// Keeps Leptonica quiet for one scope: a bad file is an expected case here,
// reported by the return value, not by messages on standard error.
using platform::QuietLeptonica;

}  // namespace krv
