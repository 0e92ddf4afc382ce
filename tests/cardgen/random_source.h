// Seeded randomness for the card generator: the same seed gives the same
// card on every run and every machine, so drawing never relies on the
// implementation-defined distributions of <random>.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace cardgen {

/// Mixes a seed with a stream tag, so that holder data, look and scan
/// conditions draw from independent streams of one card seed.
uint64_t MixSeed(uint64_t seed, uint64_t stream);

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : engine_(seed) {}

  /// Uniform integer in [lo, hi], both included.
  int Between(int lo, int hi);
  /// Uniform real in [lo, hi).
  double Uniform(double lo, double hi);
  /// True with probability p.
  bool Chance(double p);
  /// Standard normal sample (mean 0, deviation 1).
  double Gaussian();
  /// A random element of a non-empty list.
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace cardgen
