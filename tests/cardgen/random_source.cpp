#include "tests/cardgen/random_source.h"

#include <cmath>

namespace cardgen {

uint64_t MixSeed(uint64_t seed, uint64_t stream) {
  // splitmix64 finaliser over the combined value
  uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (stream + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int RandomSource::Between(int lo, int hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return lo + static_cast<int>(engine_() % span);
}

double RandomSource::Uniform(double lo, double hi) {
  const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  return lo + (hi - lo) * unit;
}

bool RandomSource::Chance(double p) { return Uniform(0.0, 1.0) < p; }

double RandomSource::Gaussian() {
  // Box-Muller; the first uniform is kept away from zero for the logarithm
  const double u1 = Uniform(1e-12, 1.0);
  const double u2 = Uniform(0.0, 1.0);
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

}  // namespace cardgen
