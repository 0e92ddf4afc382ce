#include "outside/layout_analysis_session.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include "outside/krv_image.h"
#include "platform/files.h"

namespace {

// A header claiming more pixels than the image object would take is not
// decoded at all.
bool SizeAcceptable(const std::string& path) {
  l_int32 width = 0, height = 0;
  if (pixReadHeader(path.c_str(), nullptr, &width, &height, nullptr, nullptr, nullptr) != 0) return false;
  return width > 0 && height > 0 && uint64_t(width) * uint64_t(height) <= CkrvImage::kMaxPixels;
}

}  // namespace

LayoutAnalysisSession::LayoutAnalysisSession() = default;

LayoutAnalysisSession::~LayoutAnalysisSession() { Clear(); }

bool LayoutAnalysisSession::Load(const std::string& utf8Path) {
  Clear();
  if (!platform::IsReadableFile(utf8Path)) return false;
  setMsgSeverity(L_SEVERITY_NONE);  // a file that is not an image is an answer, not a message
  if (SizeAcceptable(utf8Path)) image_ = pixRead(utf8Path.c_str());
  setMsgSeverity(DEFAULT_SEVERITY);
  return image_ != nullptr;
}

bool LayoutAnalysisSession::Analyse() {
  blocks_.clear();
  if (!image_) return false;
  if (!tesseract_) {
    tesseract_ = std::make_unique<tesseract::TessBaseAPI>();
    // Layout only: no language model is needed to find blocks.
    tesseract_->InitForAnalysePage();
    tesseract_->SetPageSegMode(tesseract::PSM_AUTO_ONLY);
    // The library runs inside the reader's host: its chatter ("Empty
    // page!!", diacritics counts) must not reach the host's error stream.
    tesseract_->SetVariable("debug_file", "/dev/null");
  }
  tesseract_->SetImage(image_);
  // Text lines of the text blocks: how Tesseract groups a card's field
  // lines into blocks depends on their spacing, while the lines themselves
  // spread over the printed area whatever the spacing.
  Boxa* found = tesseract_->GetComponentImages(tesseract::RIL_TEXTLINE, /*text_only=*/true, nullptr, nullptr);
  if (!found) return true;
  for (l_int32 i = 0; i < boxaGetCount(found); ++i) {
    l_int32 x = 0, y = 0, w = 0, h = 0;
    if (boxaGetBoxGeometry(found, i, &x, &y, &w, &h) == 0) blocks_.push_back({x, y, x + w, y + h});
  }
  boxaDestroy(&found);
  return true;
}

void LayoutAnalysisSession::Clear() {
  blocks_.clear();
  if (tesseract_) tesseract_->End();
  tesseract_.reset();
  pixDestroy(&image_);
}
