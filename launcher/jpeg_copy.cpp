#include "launcher/jpeg_copy.h"

// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>
#include <leptonica/allheaders.h>
#include <cstdio>

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "launcher/picture.h"
#include "platform/files.h"

namespace launcher {
namespace {

// libjpeg's default error handler ends the process; ours jumps back.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jumpBack;
  char message[JMSG_LENGTH_MAX];
};

void JumpBackOnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jumpBack, 1);
}

void FillRgbRow(Pix* rgb, l_int32 y, JSAMPLE* row) {
  const l_uint32* line = pixGetData(rgb) + static_cast<size_t>(y) * pixGetWpl(rgb);
  for (l_int32 x = 0; x < pixGetWidth(rgb); ++x) {
    l_int32 r, g, b;
    extractRGBValues(line[x], &r, &g, &b);
    row[3 * x] = static_cast<JSAMPLE>(r);
    row[3 * x + 1] = static_cast<JSAMPLE>(g);
    row[3 * x + 2] = static_cast<JSAMPLE>(b);
  }
}

// Everything the encoder touches lives here, set up before setjmp, so that
// a jump back skips no destructor and sees no stale register copy.
struct EncoderState {
  jpeg_compress_struct info;
  JpegErrorManager errors;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<JSAMPLE> row;
};

// Encodes into memory; false with the codec's message on failure.
bool EncodeJpeg(Pix* rgb, int quality, std::string& bytes, std::string& error) {
  EncoderState state;
  state.row.resize(static_cast<size_t>(pixGetWidth(rgb)) * 3);
  jpeg_compress_struct& info = state.info;
  info.err = jpeg_std_error(&state.errors.base);
  state.errors.base.error_exit = JumpBackOnError;
  if (setjmp(state.errors.jumpBack)) {
    jpeg_destroy_compress(&info);
    std::free(state.buffer);
    error = state.errors.message;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &state.buffer, &state.size);
  info.image_width = static_cast<JDIMENSION>(pixGetWidth(rgb));
  info.image_height = static_cast<JDIMENSION>(pixGetHeight(rgb));
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (pixGetXRes(rgb) > 0 && pixGetYRes(rgb) > 0) {
    info.density_unit = 1;  // dots per inch
    info.X_density = static_cast<UINT16>(pixGetXRes(rgb));
    info.Y_density = static_cast<UINT16>(pixGetYRes(rgb));
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    FillRgbRow(rgb, static_cast<l_int32>(info.next_scanline), state.row.data());
    JSAMPROW rows[1] = {state.row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  bytes.assign(reinterpret_cast<const char*>(state.buffer), state.size);
  std::free(state.buffer);
  return true;
}

}  // namespace

bool SavePictureAsJpeg(Pix* picture, const std::string& path, int quality, std::string* error) {
  std::string reason;
  std::string bytes;
  PixPtr rgb(picture ? pixConvertTo32(picture) : nullptr);
  bool saved = false;
  if (!rgb) {
    reason = "no picture to save";
  } else if (EncodeJpeg(rgb.get(), quality, bytes, reason)) {
    saved = platform::WriteFileAlways(path, bytes);
    if (!saved) reason = std::strerror(errno);
  }
  if (!saved && error) *error = reason;
  return saved;
}

}  // namespace launcher
