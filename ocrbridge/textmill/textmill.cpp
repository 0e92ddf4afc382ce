#include "ocrbridge/textmill/textmill.h"

#include <string>

#include "ocrbridge/engine_choice.h"
#include "ocrbridge/host_settings.h"
#include "ocrbridge/ocr_engine.h"
#include "ocrbridge/textmill/pdf_text_file.h"
#include "outside/krv_image.h"
#include "platform/files.h"
#include "platform/path_split.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kLanguageUnits = 200;

// The input path without its extension, never cut: the derived files must
// lie beside the input whatever its length.
std::u16string BaseOf(std::u16string_view input) {
  const std::u16string extension = platform::SplitPathParts(input).extension;
  if (extension.size() > input.size() || input.substr(input.size() - extension.size()) != extension) {
    return std::u16string(input);
  }
  return std::u16string(input.substr(0, input.size() - extension.size()));
}

bool IsLoadableImage(const char16_t* path) {
  CkrvImage image;
  return image.Load(path);
}

}  // namespace

extern "C" int32_t fnTEXTMILL(const char16_t* imagePath) {
  if (!imagePath) return -100;
  if (!IsLoadableImage(imagePath)) return -200;

  const std::u16string base = BaseOf(platform::WideView(imagePath));
  const std::u16string pdfPath = base + u".pdf";
  const std::u16string textPath = base + u".txt";
  const std::u16string tifPath = base + u".tif";

  COcrEngine engine;
  const std::u16string language = ocrbridge::GetSettingText(u"cfg", u"lng", u"Turkish", kLanguageUnits);
  if (ocrbridge::WriteEngineChoice() == 0) {
    engine.Close();
    return -300;
  }
  engine.SetLanguage(language.c_str());
  engine.Recognize(imagePath, pdfPath.c_str());

  textmill::PdfTextToFile(pdfPath.c_str(), textPath.c_str());
  platform::DeleteFileIfExists(platform::ToUtf8(pdfPath));
  if (ocrbridge::GetSettingInt(u"cfg", u"f") == 0) platform::DeleteFileIfExists(platform::ToUtf8(tifPath));
  engine.Close();
  return 1;
}
