// Uniform random integers from a generator seeded from the clock.
#pragma once

#include <random>

#include "platform/random.h"

namespace olm {

class SystemRandom : public Random {
 public:
  SystemRandom();
  void Randomize() override;
  void Seed(std::uint32_t seed) override;
  int Next(int range) override;

 private:
  std::mt19937 engine_;
  bool seeded_ = false;  // by Seed: the clock no longer re-seeds
};

}  // namespace olm
