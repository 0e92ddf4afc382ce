#pragma once
// The layout-analysis library as the identity-card reader uses it: loaded
// by full path from the reader's own folder, its six entries looked up by
// name, one analysis pass per call of FindTextBlocks, unloaded on Unload or
// destruction.
#include <cstdint>
#include <string>
#include <vector>

#include "outside/layout_analysis.h"
#include "platform/modules.h"

class LayoutAnalysisLibrary {
 public:
  /// Loads kLayoutAnalysisLibrary from `folder` (ending in '/'), never from
  /// the current folder or a search path, and looks up the six entries.
  explicit LayoutAnalysisLibrary(const std::string& folder);

  /// True when the library was loaded and has all six entries.
  bool ready() const { return ready_; }

  /// One analysis pass over the image at `imagePath`: init, load (type
  /// "tif"), layout, block count, blocks, clear. Returns 1 with the blocks
  /// as the library gives them (rows from the top); the load's result when
  /// it is 0 or less; -2 when the layout analysis fails; -3 when it finds no
  /// text block; -2 as well when the library is not ready. The library's
  /// hold on the image is cleared on every path.
  int32_t FindTextBlocks(const std::u16string& imagePath, std::vector<TextBlock>& blocks);

  /// Unloads the library; the entries are gone afterwards.
  void Unload();

 private:
  platform::LoadedLibrary library_;
  bool ready_ = false;
  KrvImageAnalyInitWFn init_ = nullptr;
  KrvImageAnalyLoadWFn load_ = nullptr;
  KrvLayoutCalcFn layoutCalc_ = nullptr;
  KrvGetTextBlockSizeFn blockCount_ = nullptr;
  KrvGetTextBlockFn getBlocks_ = nullptr;
  KrvImageAnalyClearFn clear_ = nullptr;
};
