// Which entry fields hold text, and whether the station runs CQ: the keys
// that may log an entry decide by it.
#pragma once

#include <cstdint>

#include "base/logger.h"

namespace olm {

struct EntryFill {
  // 1 call typed, + 2 exchange typed, + 4 in CQ run mode.
  std::uint8_t bits = 0;

  bool CallOnly() const { return (bits & 3) == 1; }
  bool ExchangeOnly() const { return (bits & 3) == 2; }
  bool CallAndExchange() const { return (bits & 3) == 3; }
};

inline EntryFill EntryCompleteness(const Logger& lg) {
  const auto& s = lg.state;
  return {static_cast<std::uint8_t>((s.callText.Empty() ? 0 : 1) +
                                    (s.exchangeText.Empty() ? 0 : 2) +
                                    (s.runMode == RunMode::CQ ? 4 : 0))};
}

}  // namespace olm
