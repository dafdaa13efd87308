// The six contest bands, numbered 1..6 as the settings file, the dupe slot
// and the per-band tables (slot 0 unused) number them.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum_number.h"

namespace olm {

enum class Band : std::uint8_t { M160 = 1, M80, M40, M20, M15, M10 };

inline constexpr int kBandCount = 6;
inline constexpr std::array<Band, kBandCount> kBands = {Band::M160, Band::M80, Band::M40,
                                                        Band::M20,  Band::M15, Band::M10};

// The next band up or down, round from 10 m to 160 m and back.
constexpr Band BandAbove(Band band) {
  return band == Band::M10 ? Band::M160 : FromNumber<Band>(Number(band) + 1);
}
constexpr Band BandBelow(Band band) {
  return band == Band::M160 ? Band::M10 : FromNumber<Band>(Number(band) - 1);
}

}  // namespace olm
