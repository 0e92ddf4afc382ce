#pragma once
// CImageTurnLevel: decides from its text regions whether a page or card
// image lies upside down and turns it by 180 degrees when it does.
// Left-aligned text leaves the wider margin on the right, so a larger total
// margin on the left marks the image as upside down.
#include <list>

#include "outside/krv_image.h"
#include "platform/export.h"
#include "plumbline/image_fetch.h"

class SCANDESK_EXPORT CImageTurnLevel {
 public:
  // Stores both pointers as given; the image stays the caller's and the
  // list is kept for the caller (TurnLevel gathers its own regions).
  CImageTurnLevel(CkrvImage* image = nullptr, std::list<_tagImgTxtRc>* regions = nullptr);
  // Releases the image when this object loaded it.
  ~CImageTurnLevel();
  CImageTurnLevel(const CImageTurnLevel&) = delete;
  CImageTurnLevel& operator=(const CImageTurnLevel&) = delete;

  // Drops the current image (releasing it when owned) and loads `path`
  // into a new owned image. 1 on success; 0 with no image held.
  int LoadImageW(const char16_t* path);

  // Sums the left margins and the right margins of the whole regions
  // wider than a fifth of the image and turns the image by 180 degrees in
  // place when the left sum is the greater. 1, turned or not; 0 without a
  // valid image.
  int TurnLevel();

 private:
  CkrvImage* image_ = nullptr;
  std::list<_tagImgTxtRc>* regions_ = nullptr;
  bool owned_ = false;
};
