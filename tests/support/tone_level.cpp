/*
 * Measures one frequency without computing a full spectrum: ToneLevels slides a window over the
 * samples and ToneLevel filters each window afresh.
 */
#include "tests/support/tone_level.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace olm::test {

double ToneLevel(const std::int16_t* samples, std::size_t count, double hertz, int rate) {
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                             static_cast<double>(count));
    const double s0 = samples[i] * hann + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Rounding can push the squared magnitude just below zero, where sqrt gives NaN. The level is
  // not divided by count, so it grows with the window.
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

std::vector<double> ToneLevels(const std::vector<std::int16_t>& samples, double hertz, int rate,
                               double windowMs, double hopMs) {
  const auto window = static_cast<std::size_t>(rate * windowMs / 1000);
  const auto hop = static_cast<std::size_t>(rate * hopMs / 1000);
  std::vector<double> levels;
  // With 100 samples, window 40 and hop 20, end takes 40, 60, 80 and 100; fewer than 40 samples
  // give no level.
  for (std::size_t end = window; end <= samples.size(); end += hop)
    levels.push_back(ToneLevel(samples.data() + (end - window), window, hertz, rate));
  return levels;
}

}  // namespace olm::test
