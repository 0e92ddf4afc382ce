// CkrvImage: loading and saving. Files are read and written through
// Leptonica; a save goes to memory first and then replaces the file in one
// step, so a failed save never leaves a half-written image behind.
#include <string>
#include <string_view>

#include "outside/krv_image.h"
#include "outside/krv_image_internal.h"
#include "platform/files.h"
#include "platform/path_split.h"
#include "platform/text.h"

namespace {

bool WithinSizeLimit(const Pix* pix) {
  Pix* p = const_cast<Pix*>(pix);
  return uint64_t(pixGetWidth(p)) * uint64_t(pixGetHeight(p)) <= CkrvImage::kMaxPixels;
}

// A header claiming a huge image would make the decoder allocate it before
// finding that the data is missing. Leptonica's BMP reader compares the
// claimed size with the file itself (and reading a BMP header means reading
// the whole file), so only the other formats are checked up front.
bool HeaderWithinSizeLimit(const std::string& file, l_int32 format) {
  if (format == IFF_BMP) return true;
  l_int32 width = 0, height = 0;
  if (pixReadHeader(file.c_str(), nullptr, &width, &height, nullptr, nullptr, nullptr) != 0) {
    return true;  // no header to judge: the decoder will refuse the file itself
  }
  return width > 0 && height > 0 && uint64_t(width) * uint64_t(height) <= CkrvImage::kMaxPixels;
}

char16_t AsciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiLower(text[i]) != lowerWord[i]) return false;
  }
  return true;
}

bool IsTiffWord(std::u16string_view word) {
  return EqualsIgnoringCase(word, u"tif") || EqualsIgnoringCase(word, u"tiff");
}

// Leptonica's file format for a save type; IFF_UNKNOWN for an unknown type.
l_int32 FormatForType(std::u16string_view type, const Pix* pix) {
  if (EqualsIgnoringCase(type, u"bmp")) return IFF_BMP;
  if (!IsTiffWord(type)) return IFF_UNKNOWN;
  Pix* p = const_cast<Pix*>(pix);
  return (pixGetDepth(p) == 1 && !pixGetColormap(p)) ? IFF_TIFF_G4 : IFF_TIFF_ZIP;
}

}  // namespace

bool CkrvImage::Load(const char16_t* path) {
  TakePix(nullptr);
  if (!path) return false;
  const std::string file = platform::ToUtf8(platform::WideView(path));
  if (!platform::IsReadableFile(file)) return false;

  krv::QuietLeptonica quiet;
  l_int32 format = IFF_UNKNOWN;
  if (findFileFormat(file.c_str(), &format) != 0 || format == IFF_UNKNOWN) return false;
  if (!HeaderWithinSizeLimit(file, format)) return false;
  Pix* pix = pixRead(file.c_str());
  if (pix && !WithinSizeLimit(pix)) pixDestroy(&pix);
  TakePix(pix);
  return IsValid();
}

bool CkrvImage::Save(const char16_t* path) {
  if (!path) return false;
  const std::u16string extension = platform::SplitPathParts(platform::WideView(path)).extension;
  const bool tiff = extension.size() > 1 && IsTiffWord(std::u16string_view(extension).substr(1));
  return Save(path, tiff ? u"tif" : u"bmp");
}

bool CkrvImage::Save(const char16_t* path, const char16_t* type) {
  if (!pix_ || !path) return false;
  if (!type) return Save(path);
  const l_int32 format = FormatForType(platform::WideView(type), pix_);
  if (format == IFF_UNKNOWN) return false;

  l_uint8* data = nullptr;
  size_t size = 0;
  {
    krv::QuietLeptonica quiet;
    if (pixWriteMem(&data, &size, pix_, format) != 0 || !data) return false;
  }
  const bool written = platform::WriteFileAlways(platform::ToUtf8(platform::WideView(path)),
                                                 std::string_view(reinterpret_cast<const char*>(data), size));
  lept_free(data);
  return written;
}
