#pragma once
// One Tesseract, loaded once per process and per language, that reads the
// pages of an image file the right way up and writes what it read as PDF,
// text or RTF, one document page per image page (every page of a
// multi-page TIFF, each read on its own).
#include <memory>
#include <string>

#include <tesseract/publictypes.h>

#include "engines/tess_engine/output_format.h"
#include "platform/pix_ptr.h"

namespace tesseract {
class TessBaseAPI;
}

namespace tess_engine {

struct ReadOptions {
  bool straighten = true;    // remove a small skew before reading
  bool orient = true;        // find the turn (0, 90, 180, 270) that reads best
  bool force300Dpi = false;  // take the page as 300 dpi whatever it says
  bool oneColumn = false;    // the page is one column of lines (a card side)
};

class PageReader {
 public:
  PageReader();
  ~PageReader();
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  // Loads the language's data unless it is loaded already. False when
  // Tesseract has no data for it.
  bool UseLanguage(const std::string& languageCode);

  // Reads every page of the image file with the loaded language and writes
  // the document at `outputPath`, whole or not at all. False (with a
  // reason) when no language is loaded, a page does not read as an image
  // or the document cannot be written.
  bool ReadIntoDocument(const std::string& imagePath, const ReadOptions& options, const std::string& outputPath,
                        OutputFormat format, std::string* error);

 private:
  struct Reading;
  // Reads one page the right way up; Tesseract keeps the result of the
  // reading taken for the document, whose image is returned.
  platform::PixPtr ReadPage(Pix* raw, const ReadOptions& options);
  // Recognises the page turned clockwise by `turn` degrees in the given
  // segmentation mode; Tesseract keeps the result for the document.
  Reading ReadTurned(Pix* upright, int turn, tesseract::PageSegMode mode);
  // Reads a page that gave no words as a lone line, word or character.
  Reading ReadLoneMark(Pix* page);
  // The page as given (`best`) or the turn (180, 90, 270, in the mode of
  // `best`) that reads clearly more sure letters.
  Reading ReadBestTurn(Pix* page, Reading best);

  std::unique_ptr<tesseract::TessBaseAPI> api_;
  std::string languageCode_;
  int resolution_ = 300;  // of the page being read
};

}  // namespace tess_engine
