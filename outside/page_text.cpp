// CPageText on Poppler's C++ API: the text of every page in order, pages
// joined by a line feed, as UTF-16.
#include "outside/page_text.h"

#include <memory>
#include <string>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include "platform/files.h"
#include "platform/text.h"

namespace {

// A broken PDF is an ordinary case here and is reported by the result;
// Poppler's own messages would only clutter the caller's standard error.
void IgnorePopplerMessage(const std::string&, void*) {}

// Poppler's ustring already holds UTF-16 units; the page ends with a form
// feed, which is no part of the text.
std::u16string PageText(const poppler::page& page) {
  const poppler::ustring text = page.text();
  std::u16string units;
  units.reserve(text.size());
  for (unsigned short unit : text) {
    if (unit != u'\f') units.push_back(static_cast<char16_t>(unit));
  }
  return units;
}

bool HasVisibleText(const std::u16string& text) {
  for (char16_t unit : text) {
    if (unit != u' ' && unit != u'\t' && unit != u'\r' && unit != u'\n' && unit != u'\f' && unit != u'\v') {
      return true;
    }
  }
  return false;
}

std::unique_ptr<poppler::document> LoadPdf(const char16_t* path) {
  if (!path) return nullptr;
  const std::string file = platform::ToUtf8(platform::WideView(path));
  if (!platform::IsReadableFile(file)) return nullptr;
  poppler::set_debug_error_function(IgnorePopplerMessage, nullptr);
  std::unique_ptr<poppler::document> document(poppler::document::load_from_file(file));
  if (!document || document->is_locked()) return nullptr;
  return document;
}

std::u16string PageTextAt(const poppler::document& document, int index) {
  const std::unique_ptr<poppler::page> page(document.create_page(index));
  return page ? PageText(*page) : std::u16string();
}

}  // namespace

CPageText::CPageText() = default;

CPageText::~CPageText() = default;

bool CPageText::ParseOcrPdf(const char16_t* path) {
  text_.clear();
  const std::unique_ptr<poppler::document> document = LoadPdf(path);
  if (!document) return false;

  std::u16string text;
  for (int index = 0; index < document->pages(); ++index) {
    if (!text.empty() && text.back() != u'\n') text.push_back(u'\n');
    text += PageTextAt(*document, index);
  }
  if (!HasVisibleText(text)) return false;
  text_ = std::move(text);
  return true;
}

int CPageText::GetTextLength() const { return static_cast<int>(text_.size()); }

const char16_t* CPageText::GetTextStr() const { return text_.c_str(); }

std::u16string ReadPdfText(const char16_t* pdfPath) {
  auto extractor = std::make_unique<CPageText>();
  if (!extractor->ParseOcrPdf(pdfPath)) return std::u16string();
  // The caller's own copy of exactly GetTextLength() units, taken before
  // the extractor goes.
  return std::u16string(extractor->GetTextStr(), static_cast<size_t>(extractor->GetTextLength()));
}

std::optional<std::u16string> ReadPdfPageText(const char16_t* pdfPath, int index) {
  const std::unique_ptr<poppler::document> document = LoadPdf(pdfPath);
  if (!document || index < 0 || index >= document->pages()) return std::nullopt;
  std::u16string text = PageTextAt(*document, index);
  return HasVisibleText(text) ? text : std::u16string();
}
