#include "plumbline/border_walk.h"

#include <functional>

namespace plumbline {

namespace {

constexpr int kStep = 8;

// Steps from `start` by `step` while the position lies before `limit`
// (in the walking direction). The reference count starts at `reference`;
// a lower count becomes the new reference, and once the count has fallen a
// count that is not lower stops the walk at that position. Without a stop
// the start comes back.
int WalkWhileFalling(int start, int step, int limit, int reference, const std::function<int(int)>& countAt) {
  bool fallen = false;
  for (int pos = start; step > 0 ? pos < limit : pos > limit; pos += step) {
    const int count = countAt(pos);
    if (count < reference) {
      reference = count;
      fallen = true;
    } else if (fallen) {
      return pos;
    }
  }
  return start;
}

}  // namespace

WalkedBounds WalkBorders(const DarkMap& map) {
  WalkedBounds bounds;
  const int w = map.width();
  const int h = map.height();
  if (map.empty()) return bounds;
  auto column = [&](int x) { return map.CountInColumn(x, 0, h - 1); };
  bounds.left = WalkWhileFalling(0, kStep, w - kStep, h, column);
  bounds.right = WalkWhileFalling(w - 1, -kStep, kStep, h, column);
  auto row = [&](int y) { return map.CountInRow(y, bounds.left, bounds.right - 1); };
  bounds.upper = WalkWhileFalling(h - 1, -kStep, kStep, w, row);
  bounds.lower = WalkWhileFalling(0, kStep, h - kStep, w, row);
  return bounds;
}

bool AnySideMoved(const WalkedBounds& bounds, const DarkMap& map) {
  return bounds.left != 0 || bounds.right != map.width() - 1 || bounds.upper != map.height() - 1 || bounds.lower != 0;
}

}  // namespace plumbline
