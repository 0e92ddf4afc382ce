#pragma once
// StagedDocument: one recognised document (PDF, text or RTF) built page by
// page from Tesseract's recognitions. It is staged in a private folder
// beside the output and renamed into place by Finish, so the output appears
// whole or not at all; whatever is staged goes with the object.
#include <memory>
#include <string>

#include "engines/tess_engine/output_format.h"

struct Pix;
namespace tesseract {
class TessBaseAPI;
class TessPDFRenderer;
}  // namespace tesseract

namespace tess_engine {

class StagedDocument {
 public:
  // `datapath` is Tesseract's data folder (the PDF renderer's font).
  StagedDocument(const std::string& outputPath, OutputFormat format, const char* datapath);
  ~StagedDocument();
  StagedDocument(const StagedDocument&) = delete;
  StagedDocument& operator=(const StagedDocument&) = delete;

  // False (with a reason) when nothing can be staged beside the output.
  bool Ready(std::string* error) const;

  // Adds the page `api` recognised last, `page` being the image it read.
  // False (with a reason) when the page cannot be written.
  bool AddPage(tesseract::TessBaseAPI& api, Pix* page, std::string* error);

  // Puts the document of the pages added so far at the output path.
  bool Finish(std::string* error);

 private:
  std::string StagedFile() const;

  std::string outputPath_;
  OutputFormat format_;
  std::string folder_;  // empty when it could not be made
  std::unique_ptr<tesseract::TessPDFRenderer> pdf_;
  std::string text_;  // the pages' text, for text and RTF
};

}  // namespace tess_engine
