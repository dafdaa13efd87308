// The arithmetic of the start-up speed check: from the time a 3-second delay
// took on the time-of-day clock to the timing factor and every delay it scales.
#pragma once

#include <cstdint>
#include <optional>

#include "keyer/morse_table.h"
#include "platform/clock.h"

namespace olm {

// Hundredths of a second from one time of day to the next, by their seconds
// and hundredths only (so less than a minute).
int ElapsedHundredths(const DateTime& before, const DateTime& after);

struct KeyerTiming {
  std::uint16_t timingCalibration = 100;  // percent, 1..250
  std::uint16_t pttDelayUnits = 40;
  std::uint16_t autoCqPauseUnits = 30;
  SpeedTable speeds;
};

// The PTT delay and the AUTO-CQ pause in units of the timing factor, formed
// in 32 bits: 999 ms at a factor of 250 gives 2497.
constexpr std::uint16_t PttDelayUnits(std::uint16_t pttDelayMs, std::uint16_t calibration) {
  return static_cast<std::uint16_t>(std::uint32_t{pttDelayMs} * calibration / 100);
}
constexpr std::uint16_t AutoCqPauseUnits(std::uint16_t autoCqPauseSec, std::uint16_t calibration) {
  return static_cast<std::uint16_t>(std::uint32_t{autoCqPauseSec} * calibration / 10);
}

// measuredElapsed: the hundredths measured, or none when the operator skipped
// the check, which keeps the stored factor. A measurement of 0 (a clock that
// did not advance) measured nothing and keeps the stored factor too; one that
// would give a factor above 250 is taken as 250.
KeyerTiming CalibrateKeyerTiming(std::optional<int> measuredElapsed,
                                 std::uint16_t storedCalibration, std::uint16_t pttDelayMs,
                                 std::uint16_t autoCqPauseSec);

// The units of a keyer that times its own Morse: 1200 ms a minute over the
// words per minute of each speed (PARIS), whatever the timing factor.
SpeedTable KeyerDeviceSpeeds();

}  // namespace olm
