#include "ocrbridge/textmill/pdf_text_file.h"

#include <string>

#include "outside/page_text.h"
#include "platform/files.h"
#include "platform/text.h"

namespace textmill {

namespace {

std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

}  // namespace

int PdfTextToFile(const char16_t* pdfPath, const char16_t* textPath) {
  if (!textPath) return 1;
  const std::u16string text = pdfPath ? ReadPdfText(pdfPath) : std::u16string();
  platform::WriteFileAlways(platform::ToUtf8(platform::WideView(textPath)), Utf16LeBytes(text));
  return 1;
}

}  // namespace textmill
