// The edges of the six contest bands in kHz, header-only so that the
// converter, which stands apart from the logger's state, reads them too.
#pragma once

#include <array>
#include <optional>

#include "base/band.h"

namespace olm {

struct BandEdges {
  long long low, high;  // kHz, both inside the band
};
inline constexpr std::array<BandEdges, 6> kBandEdges = {
    {{1800, 2000}, {3500, 4000}, {7000, 7300}, {14000, 14350}, {21000, 21450}, {28000, 29700}}};

// The contest band a frequency in kHz lies in; none outside the six.
constexpr std::optional<Band> BandOfKilohertz(long long kilohertz) {
  for (std::size_t i = 0; i < kBandEdges.size(); ++i)
    if (kilohertz >= kBandEdges[i].low && kilohertz <= kBandEdges[i].high) return kBands[i];
  return std::nullopt;
}

}  // namespace olm
