// Image loading through the image object: scans and the engines' images
// are files, and a file can be anything (truncated, a huge size claimed in
// the header, another format under a BMP name).
#include <cstddef>
#include <cstdint>
#include <string>

#include "outside/krv_image.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string path = platform::FromUtf8(fuzz::WriteInputFile(data, size, "scan.bmp"));
  CkrvImage image;
  if (!image.Load(path.c_str())) {
    fuzz::Require(!image.IsValid() && image.GetWidth() == 0, "a failed load leaves the object empty");
    return 0;
  }
  const int32_t width = static_cast<int32_t>(image.GetWidth()), height = static_cast<int32_t>(image.GetHeight());
  fuzz::Require(width > 0 && height > 0, "a loaded image has a size");
  fuzz::Require(uint64_t(width) * uint64_t(height) <= CkrvImage::kMaxPixels, "the size limit holds");
  image.GetPixelGray(0, 0);
  image.GetPixelColor(width - 1, height - 1);
  image.GetPixelIndex(width / 2, height / 2);
  image.GetXDPI();
  CkrvImage band;
  image.Crop(KrvRect{0, 0, 16, 16}, &band);
  // Whole-image work only on small images, so each input stays quick.
  if (uint64_t(width) * uint64_t(height) <= 512 * 512) {
    image.ConvertToBW(128);
    image.Save(path.c_str(), u"tif");
  }
  return 0;
}
