// Which entry fields hold text, and whether the station runs CQ: the keys
// that may log an entry decide by it.
#pragma once

#include <cstdint>

#include "base/logger.h"

namespace olm {

// 1 call typed, + 2 exchange typed, + 4 in CQ run mode.
inline std::uint8_t EntryCompleteness(const Logger& lg) {
  const auto& s = lg.state;
  return static_cast<std::uint8_t>((s.callText.Empty() ? 0 : 1) + (s.exchangeText.Empty() ? 0 : 2) +
                                   (s.runMode == kRunCq ? 4 : 0));
}

inline bool CallAndExchange(std::uint8_t completeness) {
  return completeness == 3 || completeness == 7;
}
inline bool CallOnly(std::uint8_t completeness) {
  return completeness == 1 || completeness == 5;
}

}  // namespace olm
