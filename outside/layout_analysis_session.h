#pragma once
// One image under Tesseract's page layout analysis: the state behind the
// layout-analysis library's six entries.
#include <memory>
#include <string>
#include <vector>

#include "outside/layout_analysis.h"

struct Pix;

namespace tesseract {
class TessBaseAPI;
}

class LayoutAnalysisSession {
 public:
  LayoutAnalysisSession();
  ~LayoutAnalysisSession();
  LayoutAnalysisSession(const LayoutAnalysisSession&) = delete;
  LayoutAnalysisSession& operator=(const LayoutAnalysisSession&) = delete;

  /// Loads the image at `utf8Path` (any format Leptonica reads) in place of
  /// the one held. False, holding nothing, when it cannot be read, is not an
  /// image or is larger than CkrvImage accepts.
  bool Load(const std::string& utf8Path);

  /// Runs the page layout analysis on the held image and keeps the text
  /// lines of its text blocks, one record each (pictures and rules are not
  /// text). False without an image or
  /// when Tesseract cannot start; a page without text gives true and no
  /// block.
  bool Analyse();

  /// The text records of the last analysis: left, top, right, bottom with
  /// rows from the top, right and bottom exclusive (x1 + width, y1 + height).
  const std::vector<TextBlock>& blocks() const { return blocks_; }

  /// Drops the image, the blocks and the Tesseract instance.
  void Clear();

 private:
  Pix* image_ = nullptr;
  std::unique_ptr<tesseract::TessBaseAPI> tesseract_;
  std::vector<TextBlock> blocks_;
};
