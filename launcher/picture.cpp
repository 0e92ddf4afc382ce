#include "launcher/picture.h"

#include <leptonica/allheaders.h>

#include <cerrno>
#include <string_view>

#include "platform/files.h"

namespace launcher {
namespace {

// Darker than this in every channel counts as the scanner's black border.
constexpr l_int32 kNearBlackLimit = 10;

}  // namespace

PixPtr MakeBlankPicture() {
  PixPtr blank(pixCreate(1, 1, 32));
  if (blank) pixSetAll(blank.get());
  return blank;
}

PixPtr CropNearBlackBorders(Pix* picture) {
  if (!picture) return nullptr;
  PixPtr colour(pixConvertTo32(picture));
  PixPtr brightest(colour ? pixConvertRGBToGrayMinMax(colour.get(), L_CHOOSE_MAX) : nullptr);
  // Ink (1) where the brightest channel reaches kNearBlackLimit + 1.
  PixPtr nearBlack(brightest ? pixThresholdToBinary(brightest.get(), kNearBlackLimit + 1) : nullptr);
  if (!nearBlack) return PixPtr(pixClone(picture));
  pixInvert(nearBlack.get(), nearBlack.get());
  BOX* keep = nullptr;
  if (pixClipToForeground(nearBlack.get(), nullptr, &keep) != 0 || !keep) return PixPtr(pixClone(picture));
  PixPtr cropped(pixClipRectangle(picture, keep, nullptr));
  boxDestroy(&keep);
  return cropped ? std::move(cropped) : PixPtr(pixClone(picture));
}

bool SavePictureAsBmp(Pix* picture, const std::string& path) {
  l_uint8* data = nullptr;
  size_t size = 0;
  if (!picture || pixWriteMem(&data, &size, picture, IFF_BMP) != 0) {
    errno = EINVAL;
    return false;
  }
  const bool written = platform::WriteFileAlways(path, std::string_view(reinterpret_cast<const char*>(data), size));
  lept_free(data);
  return written;
}

}  // namespace launcher
