#pragma once
// CImageSkew: trims the dark scanner background around a card scan and
// turns a skewed card straight. The readers load a scan, run AutoCutEdge
// (or AutoSkew) and save the result.
//
// Every decision rests on the dark test: a pixel is dark when its grey
// level is below 128. All operations change the held image in place;
// nothing reaches a file before SaveImageToFile. Without a valid image
// every operation returns 0 and changes nothing.
#include "outside/krv_image.h"
#include "platform/export.h"

class SCANDESK_EXPORT CImageSkew {
 public:
  // Keeps `image` only when it is not null and valid; it stays the
  // caller's (never released here). The readers pass null and load.
  explicit CImageSkew(CkrvImage* image = nullptr);
  // Releases the image when this object loaded it.
  ~CImageSkew();
  CImageSkew(const CImageSkew&) = delete;
  CImageSkew& operator=(const CImageSkew&) = delete;

  // Drops the current image (releasing it when owned) and loads `path`
  // (BMP, TIFF) into a new owned image. 1 on success; 0 with no image held.
  int LoadImageW(const char16_t* path);

  // Saves the held image with the image object's Save(path) (the format
  // follows the extension). 1 or 0; without a valid image nothing is
  // written and 0 comes back.
  int SaveImageToFile(const char16_t* path);

  // Cuts the dark background from the four sides: each side's edge is the
  // first line, walking in from a wholly dark outer line, where the dark
  // count changes by more than 2. 1 when cropped; 0 when nothing was found
  // to cut (for instance an entirely dark image) or without a valid image.
  int AutoCutEdge();
  // AutoCutEdge that also tells where it cut (`cut`, set only when it gave
  // 1), for AutoSkewAfterCut.
  int AutoCutEdge(KrvRect* cut);

  // Straightens the card. `mode` 2 reads the skew from the slope of the
  // dark edge next to the middle and crops to the dark lines around it; any
  // other mode trims, searches the angle on a 30 % copy (tens of degrees,
  // then degrees, then half a degree, each direction stopping at the first
  // angle that does not improve), adds a quarter turn of -90 degrees in mode
  // 0 when the card lies narrower than high and in mode 1 when it lies wider
  // than high, turns and trims again. `trim` 1 then crops where the stepped
  // border walk stops. Mode 2 gives 1 when it cropped; other modes give the
  // second trim's result (0 when the first trim found nothing and nothing
  // was turned). 0 without a valid image.
  int AutoSkew(int mode, int trim);

  // On an image AutoCutEdge(&cut) has just cut (`cut` null when it gave 0):
  // the image AutoSkew(mode, trim) gives from the uncut image, and its
  // result, without cutting twice. A caller that keeps both the trimmed
  // and the straightened scan loads and cuts the scan once. Mode 2, which
  // does not begin with the cut, is not offered: 0 and nothing changed.
  int AutoSkewAfterCut(int mode, int trim, const KrvRect* cut);

 private:
  CkrvImage* image_ = nullptr;
  bool owned_ = false;
};
