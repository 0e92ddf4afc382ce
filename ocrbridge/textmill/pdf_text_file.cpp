#include "ocrbridge/textmill/pdf_text_file.h"

#include <string>

#include "outside/page_text.h"
#include "platform/files.h"
#include "platform/text.h"

namespace textmill {

namespace {}  // namespace

int PdfTextToFile(const char16_t* pdfPath, const char16_t* textPath) {
  if (!textPath) return 1;
  const std::u16string text = pdfPath ? ReadPdfText(pdfPath) : std::u16string();
  platform::WriteFileAlways(platform::ToUtf8(platform::WideView(textPath)), platform::ToUtf16LeBytes(text));
  return 1;
}

}  // namespace textmill
