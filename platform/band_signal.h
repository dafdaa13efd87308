// What the practice band is asked to sound: the band's own conditions, and
// the keyed signals of the stations on it.
#pragma once

#include <cstdint>
#include <vector>

namespace olm {

// The band as the receiver hears it. No noise and no filter: the speaker's
// tone alone, as without a band.
struct BandSound {
  bool on = false;              // off: no noise, no filter, no signals
  double noiseLevel = 0;        // the band-noise floor, as an amplitude
  bool staticCrashes = false;   // QRN's crashes over the floor
  double centreHz = 600;        // the band-pass around the listening pitch
  double bandwidthHz = 0;       // 0: the receiver's wide filter
  double qsbPeriodSeconds = 8;  // a fading station's rise and fall, once each
  std::uint32_t seed = 1;       // of the noise, the flutter and the crashes
};

// One station's transmission: its key-downs and key-ups in turn, from its
// start on.
struct KeyedSignal {
  std::vector<std::int32_t> elementsUs;  // down, up, down, ...; the first is a key-down
  std::int32_t startUs = 0;              // after the hand-over
  double pitchHz = 600;
  double level = 1;  // amplitude at its peak: 1 is a strong signal
  // Slow fading: over each of the band's fade periods the station sinks
  // from its peak to this far below it, and rises again.
  double qsbDepthDb = 0;
  double qsbPhase = 0;   // where in the period the station peaks, 0..1
  bool flutter = false;  // the fast rough fading of an auroral path

  // From the hand-over to its last key-up.
  std::int64_t LengthUs() const {
    std::int64_t length = startUs;
    for (std::int32_t element : elementsUs) length += element;
    return length;
  }
};

}  // namespace olm
