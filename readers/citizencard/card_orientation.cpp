#include "readers/citizencard/card_orientation.h"

namespace {

constexpr int32_t kLargeBlockRows = 20;
constexpr int32_t kLargeBlockColumns = 70;

}  // namespace

bool IsLargeTextBlock(const TextBlock& block) {
  return block.y2 - block.y1 > kLargeBlockRows && block.x2 - block.x1 > kLargeBlockColumns;
}

int32_t MeanLargeBlockTop(std::vector<TextBlock>& blocks, int32_t height) {
  int32_t mean = 0;
  int32_t large = 0;
  for (TextBlock& block : blocks) {
    const bool counts = IsLargeTextBlock(block);
    block.y1 = height - 1 - block.y1;
    block.y2 = height - 1 - block.y2;
    if (counts) mean += (block.y1 - mean) / ++large;
  }
  return mean;
}

bool NeedsHalfTurn(bool front, int32_t meanTop, int32_t height) {
  const int32_t half = height / 2;
  return front ? meanTop > half : meanTop < half;
}
