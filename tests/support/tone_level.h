// How strong a tone is in sound samples: a Goertzel filter under a Hann
// window, for the tests, benchmarks and tools that listen to the practice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace olm::test {

// The level of `hertz` in `count` samples taken at `rate`.
double ToneLevel(const std::int16_t* samples, std::size_t count, double hertz, int rate);

// The level of `hertz` every `hopMs`, each from the `windowMs` before it.
std::vector<double> ToneLevels(const std::vector<std::int16_t>& samples, double hertz, int rate,
                               double windowMs, double hopMs);

}  // namespace olm::test
