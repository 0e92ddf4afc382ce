#pragma once
// CFetchCalc: the worker behind CImageFetch::GetContent, made for one call.
// Finds blocks of inked 3 x 3 windows inside the content bounds, merges
// them and splits wide ones into records. Rows count from the bottom.
#include <list>
#include <vector>

#include "outside/krv_image.h"
#include "plumbline/dark_map.h"
#include "plumbline/image_fetch.h"

namespace plumbline {

// A block of inked windows: columns and rows (from the bottom), inclusive.
struct Block {
  int left = 0;
  int lower = 0;
  int right = 0;
  int upper = 0;
};

class CFetchCalc {
 public:
  explicit CFetchCalc(CkrvImage& image) : map_(image.GetPix()) {}

  // Every step in order: bounds, detection, merging, splitting.
  std::list<_tagImgTxtRc> FindRegions();

 private:
  // Gathers runs of inked windows into blocks.
  void DetectBlocks(int left, int right, int upper, int lower);
  // Drops small blocks, merges overlapping ones and orders the rest.
  void MergeBlocks();
  // The records of one block: whole, or split at wide runs of inked columns.
  void SplitBlock(const Block& block, std::list<_tagImgTxtRc>& records) const;

  bool WindowHasDark(int x, int y) const;

  DarkMap map_;
  std::vector<Block> blocks_;
};

}  // namespace plumbline
