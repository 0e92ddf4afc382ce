#include "engines/tess_engine/image_pages.h"

#include <cstdio>

namespace tess_engine {

namespace {

bool IsTiff(const std::string& imagePath) {
  l_int32 format = IFF_UNKNOWN;
  return findFileFormat(imagePath.c_str(), &format) == 0 && L_FORMAT_IS_TIFF(format);
}

}  // namespace

int ImagePageCount(const std::string& imagePath) {
  l_int32 format = IFF_UNKNOWN;
  if (findFileFormat(imagePath.c_str(), &format) != 0 || format == IFF_UNKNOWN) return 0;
  if (!L_FORMAT_IS_TIFF(format)) return 1;
  FILE* file = fopenReadStream(imagePath.c_str());
  if (!file) return 0;
  l_int32 pages = 0;
  if (tiffGetCount(file, &pages) != 0) pages = 0;
  std::fclose(file);
  return pages;
}

platform::PixPtr ReadImagePage(const std::string& imagePath, int index) {
  if (IsTiff(imagePath)) return platform::PixPtr(pixReadTiff(imagePath.c_str(), index));
  return index == 0 ? platform::PixPtr(pixRead(imagePath.c_str())) : platform::PixPtr();
}

}  // namespace tess_engine
