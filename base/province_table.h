// The Italian provinces: 104 two-letter codes.
#pragma once

#include <array>

namespace olm {

inline constexpr int kProvinceCount = 104;

struct ProvinceTable {
  std::array<std::array<char, 2>, kProvinceCount + 1> codes{};  // [1..104]
};

}  // namespace olm
