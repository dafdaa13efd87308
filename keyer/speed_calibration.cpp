/*
 * Converts a measured delay, or the stored factor, into the keyer's delays. Factor and elapsed
 * time are tied by factor = 30000 / elapsed, so a delay that took 300 hundredths gives 100
 * percent.
 */
#include "keyer/speed_calibration.h"

#include <algorithm>

namespace olm {

namespace {

constexpr unsigned kMinCalibration = 1, kMaxCalibration = 250;

}  // namespace

int ElapsedHundredths(const DateTime& before, const DateTime& after) {
  int seconds = after.second - before.second;
  // From 59.90 to 0.10 the seconds give -59, then 1; the hundredths give -80, then 20 with one
  // second borrowed, so the result is 20.
  if (seconds < 0) seconds += 60;
  int hundredths = after.hundredths - before.hundredths;
  if (hundredths < 0) {
    hundredths += 100;
    seconds -= 1;
    // Just under a whole minute went by: the seconds came round again.
    if (seconds < 0) seconds += 60;
  }
  return seconds * 100 + hundredths;
}

KeyerTiming CalibrateKeyerTiming(std::optional<int> measuredElapsed,
                                 std::uint16_t storedCalibration, std::uint16_t pttDelayMs,
                                 std::uint16_t autoCqPauseSec) {
  unsigned calibration = std::clamp<unsigned>(storedCalibration, kMinCalibration, kMaxCalibration);
  unsigned elapsed = 30000 / calibration;
  if (measuredElapsed && *measuredElapsed > 0) {
    elapsed = static_cast<unsigned>(*measuredElapsed);
    calibration = 30000 / elapsed;
    // 100 hundredths would give 300, so the factor becomes 250 and elapsed is set back to 120 to
    // keep the speeds below in step with it.
    if (calibration > kMaxCalibration) {
      calibration = kMaxCalibration;
      elapsed = 30000 / calibration;
    }
    calibration = std::max(calibration, kMinCalibration);
  }
  KeyerTiming timing;
  timing.timingCalibration = static_cast<std::uint16_t>(calibration);
  timing.pttDelayUnits = PttDelayUnits(pttDelayMs, timing.timingCalibration);
  timing.autoCqPauseUnits = AutoCqPauseUnits(autoCqPauseSec, timing.timingCalibration);
  // Integer division comes first: 300 gives 213 * 5 = 1065, which at 20 words per minute makes 53
  // units.
  unsigned perWord = 64000 / elapsed * 5;
  for (int k = 1; k <= kSpeedCount; ++k)
    timing.speeds.unitDelay[static_cast<std::size_t>(k)] =
        static_cast<std::uint16_t>(perWord / static_cast<unsigned>(SpeedTable::WordsPerMinute(k)));
  return timing;
}

SpeedTable KeyerDeviceSpeeds() {
  SpeedTable speeds;
  // Half the divisor is added to round to the nearest millisecond: 18 words per minute would give
  // 1209 / 18 = 67.
  for (int k = 1; k <= kSpeedCount; ++k)
    speeds.unitDelay[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(
        (1200 + SpeedTable::WordsPerMinute(k) / 2) / SpeedTable::WordsPerMinute(k));
  return speeds;
}

}  // namespace olm
