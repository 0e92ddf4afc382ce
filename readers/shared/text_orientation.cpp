#include "readers/shared/text_orientation.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include "platform/pix_ptr.h"

namespace {

// tesseract's min_orientation_margin: below it, it leaves a page as it is.
constexpr float kSureOrientation = 7.0f;

}  // namespace

HalfTurnVerdict HalfTurnByTextOrientation(const std::string& utf8Path) {
  platform::PixPtr pix(pixRead(utf8Path.c_str()));
  if (!pix) return HalfTurnVerdict::kUnsure;
  tesseract::TessBaseAPI api;
  if (api.Init(nullptr, "osd", tesseract::OEM_DEFAULT) != 0) return HalfTurnVerdict::kUnsure;
  api.SetPageSegMode(tesseract::PSM_OSD_ONLY);
  api.SetImage(pix.get());
  int degrees = 0;
  float confidence = 0;
  const char* script = nullptr;
  float scriptConfidence = 0;
  if (!api.DetectOrientationScript(&degrees, &confidence, &script, &scriptConfidence)) return HalfTurnVerdict::kUnsure;
  if (confidence < kSureOrientation) return HalfTurnVerdict::kUnsure;
  if (degrees == 0) return HalfTurnVerdict::kUpright;
  if (degrees == 180) return HalfTurnVerdict::kUpsideDown;
  return HalfTurnVerdict::kUnsure;
}
