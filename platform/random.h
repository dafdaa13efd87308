// Uniform random integers.
#pragma once

#include <cstdint>

namespace olm {

class Random {
 public:
  virtual ~Random() = default;
  virtual void Randomize() = 0;  // seeds from the clock
  // One sequence of draws for the given seed; Randomize() then leaves it be.
  virtual void Seed(std::uint32_t seed) = 0;
  virtual int Next(int range) = 0;  // 0 .. range-1; 0 when range <= 0
};

}  // namespace olm
