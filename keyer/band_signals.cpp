/*
 * Combines the keyed text, the caller's own traits and the band's fading depth into one signal.
 */
#include "keyer/band_signals.h"

#include "keyer/keyed_elements.h"

namespace olm {

KeyedSignal CallerSignal(const MorseTable& morse, const SpeedTable& speeds,
                         const BandConditions& band, const SimulatedCaller& caller,
                         std::string_view text, std::int32_t startUs) {
  const std::int32_t unitUs = 1000 * speeds.unitDelay[caller.callerSpeedStep];
  KeyedSignal signal;
  signal.elementsUs = KeyedElements(morse, text, unitUs);
  signal.startUs = startUs;
  // A band pitch of 0 or less counts as not set, and the caller's tone is used instead.
  signal.pitchHz = caller.bandPitchHz > 0 ? caller.bandPitchHz : caller.callerToneHz;
  // A percentage becomes a fraction: 40 gives 0.4.
  signal.level = caller.levelPercent / 100.0;
  signal.qsbDepthDb = band.qsbDepthDb;
  signal.qsbPhase = caller.qsbPeakMille / 1000.0;
  signal.flutter = caller.flutters;
  return signal;
}

}  // namespace olm
