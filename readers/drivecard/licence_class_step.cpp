#include "readers/drivecard/licence_class_step.h"

#include "ocrbridge/ocr_engine.h"
#include "outside/zone_probe.h"
#include "platform/files.h"
#include "platform/text.h"
#include "plumbline/image_skew.h"
#include "plumbline/image_special_calc.h"
#include "readers/drivecard/licence_class.h"
#include "readers/shared/engine_codes.h"

namespace {

constexpr int kClassThreshold = 110;
constexpr int kOcrDpi = 300;

void DeleteWide(const std::u16string& path) { platform::DeleteFileIfExists(platform::ToUtf8(path)); }

int32_t RecogniseClassArea(const ClassStepFiles& files) {
  COcrEngine engine;
  engine.SetLanguage(u"Turkish");
  engine.Recognize(files.area.c_str(), files.rtf.c_str());
  DeleteWide(files.area);
  const int32_t code = ReaderCodeForEngineFault(engine.fault());
  if (code == 1) ReadLicenceClass(files.rtf.c_str());
  DeleteWide(files.rtf);
  engine.Close();
  return code;
}

}  // namespace

// One load for both steps: the straightened scan goes to the threshold in
// memory, never through a file.
void PrepareClassAreaInput(const char16_t* imagePath, const std::u16string& bitonal) {
  CImageSpecialCalc image;
  if (!image.LoadImageW(imagePath)) return;
  CImageSkew skew(image.GetXImage());
  skew.AutoSkew(0, 1);
  image.Threshold(kClassThreshold);
  image.AdjustDPIForOCR(kOcrDpi);
  image.SaveToFile(bitonal.c_str(), u"bmp");
}

int32_t ReadClassFromScan(const char16_t* imagePath, const ClassStepFiles& files) {
  PrepareClassAreaInput(imagePath, files.bitonal);
  const int32_t found = DetectMicrAreaEx(files.bitonal.c_str(), files.area.c_str());
  DeleteWide(files.bitonal);
  if (found == 0) return 1;
  return RecogniseClassArea(files);
}
