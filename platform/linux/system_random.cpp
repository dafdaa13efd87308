/*
 * Draws uniform integers from a Mersenne Twister, seeded from the wall clock until a caller fixes
 * the seed.
 */
#include "platform/linux/system_random.h"

#include <chrono>

namespace olm {

SystemRandom::SystemRandom() {
  Randomize();
}

void SystemRandom::Seed(std::uint32_t seed) {
  engine_.seed(seed);
  seeded_ = true;
}

void SystemRandom::Randomize() {
  if (seeded_) return;
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::mt19937::result_type>(ticks));
}

int SystemRandom::Next(int range) {
  // The distribution needs its lower bound no higher than its upper.
  if (range <= 0) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

}  // namespace olm
