#pragma once
// An owned Leptonica image and a quiet scope: the one deleter for every module that holds a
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

// Keeps Leptonica's notes off standard error for one scope: a library inside
// a host reports its failures by return values, not on the host's stream.
class QuietLeptonica {
 public:
  QuietLeptonica() : previous_(setMsgSeverity(L_SEVERITY_NONE)) {}
  ~QuietLeptonica() { setMsgSeverity(previous_); }
  QuietLeptonica(const QuietLeptonica&) = delete;
  QuietLeptonica& operator=(const QuietLeptonica&) = delete;

 private:
  l_int32 previous_;
};

}  // namespace platform
