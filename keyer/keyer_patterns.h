// The three states of the key and PTT lines as the port's output patterns.
#pragma once

#include <cstdint>

#include "platform/keyer_port.h"

namespace olm {

struct KeyerPatterns {
  std::uint8_t idle = 0;     // PTT off, key up
  std::uint8_t ptt = 2;      // PTT on, key up
  std::uint8_t keyDown = 3;  // PTT on, key down
};

// Serial: DTR (bit 0) keys, RTS (bit 1) is PTT. Parallel: the control register
// as read with its low four bits replaced, so that SELECT IN (pin 17) is the
// key and INIT (pin 16) the PTT, with STROBE (pin 1) low while PTT is on.
constexpr KeyerPatterns PatternsFor(KeyerLines lines, std::uint8_t controlRead) {
  if (lines == KeyerLines::kSerial) return {};
  auto base = static_cast<std::uint8_t>(controlRead & 0xF0);
  return {static_cast<std::uint8_t>(base + 8), static_cast<std::uint8_t>(base + 13),
          static_cast<std::uint8_t>(base + 5)};
}

}  // namespace olm
