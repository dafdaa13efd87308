// Uniform random integers.
#pragma once

namespace olm {

class Random {
 public:
  virtual ~Random() = default;
  virtual void Randomize() = 0;     // seeds from the clock
  virtual int Next(int range) = 0;  // 0 .. range-1; 0 when range <= 0
};

}  // namespace olm
