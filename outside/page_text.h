#pragma once
// CPageText: the recognised text of an OCR engine's PDF, on Poppler. The
// text is UTF-16 in reading order, lines separated by line feeds.
#include <optional>
#include <string>

#include "platform/export.h"

class SCANDESK_EXPORT CPageText {
 public:
  CPageText();
  ~CPageText();
  CPageText(const CPageText&) = delete;
  CPageText& operator=(const CPageText&) = delete;

  // False for a missing, unreadable or text-less PDF.
  bool ParseOcrPdf(const char16_t* path);
  int GetTextLength() const;
  const char16_t* GetTextStr() const;  // valid until the object is destroyed

 private:
  std::u16string text_;
};

// The callers' sequence: the text of the PDF, or an empty text.
SCANDESK_EXPORT std::u16string ReadPdfText(const char16_t* pdfPath);

// The text of the page at `index` (from 0) alone, empty when it has no
// visible text; nullopt when the PDF does not load or has no such page.
SCANDESK_EXPORT std::optional<std::u16string> ReadPdfPageText(const char16_t* pdfPath, int index);
