// DetectMicrAreaEx on Leptonica: the class letter of a licence front, cut
// out onto a clean white area image the right way up.
#include "outside/zone_probe.h"

#include <algorithm>
#include <memory>
#include <string>

#include <leptonica/allheaders.h>

#include "outside/card_orientation.h"
#include "outside/class_letter_area.h"
#include "outside/glyph_components.h"
#include "outside/krv_image_internal.h"
#include "platform/files.h"
#include "platform/pix_ptr.h"
#include "platform/text.h"

namespace {

using platform::PixPtr;

// Guards against a header that claims a huge image (about 11585 squared).
constexpr uint64_t kMaxPixels = uint64_t(1) << 27;

// The input as a 1-bit image (ink = 1), laid landscape: a portrait card is
// turned a quarter clockwise, and the up-down decision settles the rest.
PixPtr LoadLandscapeBinary(const std::string& path) {
  l_int32 format = 0, width = 0, height = 0;
  if (!platform::IsReadableFile(path) ||
      pixReadHeader(path.c_str(), &format, &width, &height, nullptr, nullptr, nullptr) != 0 ||
      uint64_t(width) * uint64_t(height) > kMaxPixels) {
    return nullptr;
  }
  PixPtr read(pixRead(path.c_str()));
  if (!read) return nullptr;
  PixPtr binary(pixConvertTo1(read.get(), 128));
  if (!binary) return nullptr;
  if (pixGetHeight(binary.get()) > pixGetWidth(binary.get())) binary.reset(pixRotateOrth(binary.get(), 1));
  return binary;
}

// Only the class glyphs, with a white margin that keeps them off the edges
// (the OCR engine finds lines more readily with room around them).
PixPtr PaintArea(const zone_probe::GlyphComponents& components, const zone_probe::LetterArea& area) {
  const int32_t margin = std::max<int32_t>(16, area.height * 3 / 4);
  return PixPtr(components.Paint(area.members, area.left - margin, area.top - margin, area.width + 2 * margin,
                                 area.height + 2 * margin));
}

bool WriteBmp(Pix* pix, const std::string& path) {
  l_uint8* data = nullptr;
  size_t size = 0;
  if (pixWriteMem(&data, &size, pix, IFF_BMP) != 0 || !data) return false;
  const bool written = platform::WriteFileAlways(path, std::string_view(reinterpret_cast<char*>(data), size));
  lept_free(data);
  return written;
}

}  // namespace

extern "C" int32_t DetectMicrAreaEx(const char16_t* inputPath, const char16_t* areaPath) {
  if (!inputPath || !areaPath || !*inputPath || !*areaPath) return 0;
  const krv::QuietLeptonica quiet;
  PixPtr card = LoadLandscapeBinary(platform::ToUtf8(platform::WideView(inputPath)));
  if (!card) return 0;

  const zone_probe::GlyphComponents components(card.get());
  const zone_probe::LetterArea area =
      zone_probe::FindClassLetterArea(components, pixGetWidth(card.get()), pixGetHeight(card.get()));
  if (!area.found) return 0;

  PixPtr image = PaintArea(components, area);
  if (!image) return 0;
  if (zone_probe::LiesUpsideDown(card.get(), area)) pixRotate180(image.get(), image.get());
  pixCopyResolution(image.get(), card.get());
  return WriteBmp(image.get(), platform::ToUtf8(platform::WideView(areaPath))) ? 1 : 0;
}
