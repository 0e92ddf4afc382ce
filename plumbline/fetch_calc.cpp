#include "plumbline/fetch_calc.h"

#include <algorithm>

#include "plumbline/border_walk.h"
#include "plumbline/stable_merge_sort.h"

namespace plumbline {

namespace {

constexpr int kWindow = 3;
// A window joins a block reaching this close above it or beside it.
constexpr int kJoinAbove = 10;
constexpr int kJoinBeside = 90;
// Blocks this high or wide, or less, are noise.
constexpr int kSmallestKept = 6;
// A run of inked columns wider than this share of its block splits it.
constexpr double kSplitShare = 0.32;
// Leading and trailing pieces narrower than this are not kept.
constexpr int kSmallestPiece = 15;

int Width(const Block& b) { return b.right - b.left; }
int Height(const Block& b) { return b.upper - b.lower; }

// Win32 IntersectRect on (left, lower, right, upper) taken as left, top,
// right, bottom: the edges are exclusive, so blocks that only touch do not
// meet.
bool Intersect(const Block& a, const Block& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.lower, b.lower) < std::min(a.upper, b.upper);
}

Block Union(const Block& a, const Block& b) {
  return Block{std::min(a.left, b.left), std::min(a.lower, b.lower), std::max(a.right, b.right),
               std::max(a.upper, b.upper)};
}

// Whether a new window may join `block`.
bool WindowJoins(const Block& window, const Block& block) {
  return window.lower <= block.upper + kJoinAbove && window.right + kJoinBeside >= block.left &&
         window.left <= block.right + kJoinBeside && window.upper >= block.upper;
}

// A run of inked columns inside a block: its first column and its end (the
// first empty column after it, or the block's right column).
struct ColumnRun {
  int first = 0;
  int end = 0;
};

}  // namespace

std::list<_tagImgTxtRc> CFetchCalc::FindRegions() {
  std::list<_tagImgTxtRc> records;
  if (map_.empty()) return records;
  const WalkedBounds bounds = WalkBorders(map_);
  DetectBlocks(bounds.left, bounds.right, bounds.upper, bounds.lower);
  MergeBlocks();
  for (const Block& block : blocks_) SplitBlock(block, records);
  blocks_.clear();
  return records;
}

bool CFetchCalc::WindowHasDark(int x, int y) const {
  for (int dy = 0; dy < kWindow; ++dy) {
    for (int dx = 0; dx < kWindow; ++dx) {
      if (map_.IsDark(x + dx, y + dy)) return true;
    }
  }
  return false;
}

void CFetchCalc::DetectBlocks(int left, int right, int upper, int lower) {
  blocks_.clear();
  for (int y = lower; y < upper - 2; y += kWindow) {
    std::size_t current = 0;
    bool inRun = false;
    for (int x = left; x < right - 2; x += kWindow) {
      if (!WindowHasDark(x, y)) {
        inRun = false;
        continue;
      }
      if (inRun) {
        blocks_[current].right = std::max(blocks_[current].right, x + 2);
        continue;
      }
      const Block window{x, y, x + 2, y + 2};
      const auto joined =
          std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return WindowJoins(window, b); });
      if (joined != blocks_.end()) {
        joined->upper = window.upper;
        joined->left = std::min(joined->left, window.left);
        joined->right = std::max(joined->right, window.right);
        current = static_cast<std::size_t>(joined - blocks_.begin());
      } else {
        blocks_.push_back(window);
        current = blocks_.size() - 1;
      }
      inRun = true;
    }
  }
}

void CFetchCalc::MergeBlocks() {
  StableMergeSort(blocks_, [](const Block& a, const Block& b) { return Width(a) < Width(b) && Height(a) < Height(b); });
  std::size_t i = 0;
  while (i < blocks_.size()) {
    const Block block = blocks_[i];
    if (Height(block) <= kSmallestKept || Width(block) <= kSmallestKept) {
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
      continue;
    }
    // Partners from the last block back to the second.
    bool merged = false;
    for (std::size_t p = blocks_.size() - 1; p >= 1; --p) {
      if (p == i || !Intersect(block, blocks_[p])) continue;
      blocks_[p] = Union(block, blocks_[p]);
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
    i = merged ? 0 : i + 1;
  }
  StableMergeSort(blocks_, [](const Block& a, const Block& b) {
    return a.lower > b.lower || (a.lower == b.lower && a.left < b.left);
  });
}

void CFetchCalc::SplitBlock(const Block& block, std::list<_tagImgTxtRc>& records) const {
  const int h = map_.height();
  auto record = [&](int left, int right, int split) {
    records.push_back(_tagImgTxtRc{left, h - 1 - block.lower, right, h - 1 - block.upper, split});
  };
  const int blockWidth = block.right - block.left + 1;
  std::vector<ColumnRun> wide;
  int x = block.left;
  while (x <= block.right) {
    if (map_.CountInColumn(x, block.lower, block.upper) == 0) {
      ++x;
      continue;
    }
    const int first = x;
    while (x <= block.right && map_.CountInColumn(x, block.lower, block.upper) != 0) ++x;
    const int length = x - first;
    if (static_cast<double>(length) / blockWidth > kSplitShare) {
      wide.push_back(ColumnRun{first, std::min(x, block.right)});
    }
  }
  if (wide.empty()) {
    record(block.left, block.right, 0);
    return;
  }
  if (wide.front().first - block.left > kSmallestPiece) record(block.left, wide.front().first - 1, 0);
  for (std::size_t r = 0; r < wide.size(); ++r) {
    const int pieceRight = r + 1 < wide.size() ? wide[r + 1].first - 1 : wide.back().end - 1;
    record(wide[r].first, pieceRight, 1);
  }
  if (block.right - wide.back().end > kSmallestPiece) record(wide.back().end + 1, block.right, 1);
}

}  // namespace plumbline
