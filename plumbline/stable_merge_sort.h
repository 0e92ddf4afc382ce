#pragma once
// A plain top-down merge sort. The block order "narrower and also shorter"
// is not a strict weak ordering (two blocks may each be neither), which the
// standard sorts do not allow; this sort only ever asks whether the right
// item goes before the left one, so any order relation is safe and equal
// or incomparable items keep their order.
#include <cstddef>
#include <vector>

namespace plumbline {

template <typename T, typename Before>
void StableMergeSort(std::vector<T>& items, Before before) {
  if (items.size() < 2) return;
  const std::size_t middle = items.size() / 2;
  std::vector<T> left(items.begin(), items.begin() + middle);
  std::vector<T> right(items.begin() + middle, items.end());
  StableMergeSort(left, before);
  StableMergeSort(right, before);
  std::size_t l = 0, r = 0, out = 0;
  while (l < left.size() && r < right.size()) {
    items[out++] = before(right[r], left[l]) ? right[r++] : left[l++];
  }
  while (l < left.size()) items[out++] = left[l++];
  while (r < right.size()) items[out++] = right[r++];
}

}  // namespace plumbline
