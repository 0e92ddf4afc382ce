#include "readers/drivecard/licence_class_step.h"

#include <leptonica/allheaders.h>

#include <optional>

#include "ocrbridge/ocr_engine.h"
#include "outside/krv_image.h"
#include "outside/page_text.h"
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
constexpr int kClassAreaPage = 1;  // after the side's own page

void DeleteWide(const std::u16string& path) { platform::DeleteFileIfExists(platform::ToUtf8(path)); }

int32_t RecogniseClassArea(const ClassStepFiles& files) {
  COcrEngine engine;
  engine.SetLanguage(u"Turkish");
  engine.Recognize(files.area.c_str(), files.rtf.c_str());
  const int32_t code = ReaderCodeForEngineFault(engine.fault());
  if (code == 1) ReadLicenceClass(files.rtf.c_str());
  DeleteWide(files.rtf);
  engine.Close();
  return code;
}

// Appends the area, as written, to the one-page TIFF: lossless (G4 for a
// two-level area), its resolution kept. Loaded as every image here is,
// without Leptonica's notes on the host's standard error.
bool AppendAreaPage(const std::u16string& workingTiff, const std::u16string& area) {
  CkrvImage image;
  if (!image.Load(area.c_str())) return false;
  Pix* pix = image.GetPix();
  const l_int32 compression = pixGetDepth(pix) == 1 ? IFF_TIFF_G4 : IFF_TIFF_ZIP;
  return pixWriteTiff(platform::ToUtf8(workingTiff).c_str(), pix, compression, "a") == 0;
}

// One load and one cut for the trim, the straightening and the threshold:
// the straightened scan goes to the threshold in memory, never through a
// file.
void PrepareScanInputs(const char16_t* imagePath, const std::u16string* trimmed, const std::u16string& bitonal) {
  CImageSpecialCalc image;
  if (!image.LoadImageW(imagePath)) return;
  CImageSkew skew(image.GetXImage());
  KrvRect cut{};
  const bool wasCut = skew.AutoCutEdge(&cut) == 1;
  if (trimmed) skew.SaveImageToFile(trimmed->c_str());
  skew.AutoSkewAfterCut(0, 1, wasCut ? &cut : nullptr);
  image.Threshold(kClassThreshold);
  image.AdjustDPIForOCR(kOcrDpi);
  image.SaveToFile(bitonal.c_str(), u"bmp");
}

}  // namespace

void PrepareClassAreaInput(const char16_t* imagePath, const std::u16string& bitonal) {
  PrepareScanInputs(imagePath, nullptr, bitonal);
}

void PrepareTrimmedScanAndClassAreaInput(const char16_t* imagePath, const std::u16string& trimmed,
                                         const std::u16string& bitonal) {
  PrepareScanInputs(imagePath, &trimmed, bitonal);
}

bool TrimScanAndFindClassArea(const char16_t* imagePath, const ClassStepFiles& files) {
  PrepareTrimmedScanAndClassAreaInput(imagePath, files.trimmed, files.bitonal);
  const int32_t found = DetectMicrAreaEx(files.bitonal.c_str(), files.area.c_str());
  DeleteWide(files.bitonal);
  return found != 0;
}

int32_t ReadClassArea(const std::u16string& workingTiff, const ClassStepFiles& files) {
  const int32_t code = AppendAreaPage(workingTiff, files.area) ? 1 : RecogniseClassArea(files);
  DeleteWide(files.area);
  return code;
}

void ReadClassFromSidePdf(const char16_t* pdfPath) {
  const std::optional<std::u16string> text = ReadPdfPageText(pdfPath, kClassAreaPage);
  if (text) SetLicenceClassFromText(*text);
}
