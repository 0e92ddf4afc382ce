#pragma once
// One Tesseract, loaded once per process and per language, that reads page
// images the right way up and writes what it read as PDF, text or RTF.
#include <memory>
#include <string>

#include <tesseract/publictypes.h>

#include "engines/tess_engine/output_format.h"

struct Pix;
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

  // Reads the image file with the loaded language. False (with a reason)
  // when no language is loaded or the file does not read as an image.
  bool ReadFile(const std::string& imagePath, const ReadOptions& options, std::string* error);

  // Writes the last reading; the file appears whole or not at all.
  bool WriteDocument(const std::string& outputPath, OutputFormat format, std::string* error);

  // The turn in degrees (clockwise) that was applied to read the last page.
  int appliedTurn() const { return appliedTurn_; }
  // The mean word confidence (0..100) of the last reading.
  int meanConfidence() const { return meanConfidence_; }

 private:
  struct Reading;
  // Recognises the page turned clockwise by `turn` degrees in the given
  // segmentation mode; Tesseract keeps the result for WriteDocument.
  Reading ReadTurned(Pix* upright, int turn, tesseract::PageSegMode mode);
  // Reads a page that gave no words as a lone line, word or character.
  Reading ReadLoneMark(Pix* page);
  // The page as given (`best`) or the turn (180, 90, 270, in the mode of
  // `best`) that reads clearly more sure letters.
  Reading ReadBestTurn(Pix* page, Reading best);

  std::unique_ptr<tesseract::TessBaseAPI> api_;
  std::string languageCode_;
  Pix* page_ = nullptr;  // the page as it was read (turned and straightened)
  int resolution_ = 300;
  int appliedTurn_ = 0;
  int meanConfidence_ = 0;
  bool hasReading_ = false;
};

}  // namespace tess_engine
