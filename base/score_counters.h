// Contacts, points and multipliers per band and in total, and the worked
// flags of every entity and province on every band.
#pragma once

#include <array>
#include <cstdint>

#include "base/dxcc_table.h"
#include "base/province_table.h"

namespace olm {

struct ScoreCounters {
  // Columns 1 CW, 2 SSB, 3 RTTY contacts, 4 points, 5 DXCC and 6 province
  // multipliers; bands 1..6. Index 0 is unused so the numbers read as written.
  std::array<std::array<std::int32_t, 7>, 7> perBand{};
  std::array<std::int32_t, 7> totals{};
  std::array<std::array<bool, 7>, kDxccTableCapacity + 1> dxccWorked{};
  std::array<std::array<bool, 7>, kProvinceCount + 1> provinceWorked{};
};

}  // namespace olm
