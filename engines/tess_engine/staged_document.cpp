#include "engines/tess_engine/staged_document.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/renderer.h>
#include <unistd.h>

#include <cstdio>

#include "engines/tess_engine/rtf_text.h"
#include "platform/files.h"

namespace tess_engine {

namespace {

std::string StagingFolderBeside(const std::string& outputPath) {
  const std::size_t slash = outputPath.rfind('/');
  std::string pattern = (slash == std::string::npos ? std::string(".") : outputPath.substr(0, slash)) + "/.ocr-XXXXXX";
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

StagedDocument::StagedDocument(const std::string& outputPath, OutputFormat format, const char* datapath)
    : outputPath_(outputPath), format_(format), folder_(StagingFolderBeside(outputPath)) {
  if (folder_.empty() || format_ != OutputFormat::Pdf) return;
  // The renderer appends ".pdf" to the base name it is given.
  pdf_ = std::make_unique<tesseract::TessPDFRenderer>((folder_ + "/page").c_str(), datapath, /*textonly=*/false);
  if (!pdf_->happy() || !pdf_->BeginDocument("")) pdf_.reset();
}

StagedDocument::~StagedDocument() {
  pdf_.reset();  // closes its file
  if (folder_.empty()) return;
  std::remove(StagedFile().c_str());
  ::rmdir(folder_.c_str());
}

std::string StagedDocument::StagedFile() const {
  return folder_ + (format_ == OutputFormat::Pdf ? "/page.pdf" : format_ == OutputFormat::Text ? "/page.txt" : "/page.rtf");
}

bool StagedDocument::Ready(std::string* error) const {
  if (folder_.empty()) *error = "cannot write beside " + outputPath_;
  else if (format_ == OutputFormat::Pdf && !pdf_) *error = "cannot write the PDF " + outputPath_;
  else return true;
  return false;
}

bool StagedDocument::AddPage(tesseract::TessBaseAPI& api, Pix* page, std::string* error) {
  if (!Ready(error)) return false;
  if (format_ != OutputFormat::Pdf) {
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    if (text) text_ += text.get();
    return true;
  }
  // The API takes ownership of the image it is given: hand it its own reference.
  api.SetInputImage(pixClone(page));
  if (pdf_->AddImage(&api) && pdf_->happy()) return true;
  *error = "cannot write the PDF " + outputPath_;
  return false;
}

bool StagedDocument::Finish(std::string* error) {
  if (!Ready(error)) return false;
  if (format_ == OutputFormat::Pdf) {
    const bool ended = pdf_->EndDocument() && pdf_->happy();
    pdf_.reset();  // closes the file
    if (!ended) {
      *error = "cannot write the PDF " + outputPath_;
      return false;
    }
  } else if (!platform::WriteFileAlways(StagedFile(), format_ == OutputFormat::Text ? text_ : RtfDocumentForText(text_))) {
    *error = "cannot write " + outputPath_;
    return false;
  }
  if (std::rename(StagedFile().c_str(), outputPath_.c_str()) != 0) {
    *error = "cannot place " + outputPath_;
    return false;
  }
  return true;
}

}  // namespace tess_engine
