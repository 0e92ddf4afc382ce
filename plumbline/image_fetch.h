#pragma once
// CImageFetch: finds the inked regions of a page or card image (blocks of
// text lines and pictures) and hands them back as _tagImgTxtRc records.
// A pixel is inked when its grey level is below 128.
#include <cstdint>
#include <list>

#include "outside/krv_image.h"
#include "platform/export.h"

// One found region. Rows in the record count from the top.
struct _tagImgTxtRc {
  int32_t left;       // leftmost column
  int32_t lowerEdge;  // lower edge: h - 1 - the region's lowest row (from the bottom)
  int32_t right;      // rightmost column
  int32_t upperEdge;  // upper edge: h - 1 - the region's highest row; never above lowerEdge
  int32_t split;      // 0 for a whole block or the leading piece of a split one; 1 otherwise
};

class SCANDESK_EXPORT CImageFetch {
 public:
  // Keeps `image` only when it is not null and valid; it stays the
  // caller's.
  explicit CImageFetch(CkrvImage* image = nullptr);
  // Releases the image when this object loaded it.
  ~CImageFetch();
  CImageFetch(const CImageFetch&) = delete;
  CImageFetch& operator=(const CImageFetch&) = delete;

  // Drops the current image (releasing it when owned) and loads `path`
  // into a new owned image. 1 on success; 0 with no image held.
  int LoadImageW(const char16_t* path);

  // Empties `regions`, then fills it with the inked regions: blocks found
  // in 3 x 3 windows inside the content bounds, blocks of 6 pixels or less
  // across dropped, overlapping blocks merged, ordered from the top of the
  // page down and left to right, and a block split where a run of
  // inked columns is wider than 32 % of it. 1 when regions were searched
  // (the list may stay empty); 0 for a null list, without a valid image,
  // or when the search failed.
  int GetContent(std::list<_tagImgTxtRc>* regions);

 private:
  CkrvImage* image_ = nullptr;
  bool owned_ = false;
};
