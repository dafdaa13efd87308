#include "simulator/band_sound.h"

#include <algorithm>

namespace olm {

namespace {

// The receiver's hiss, and the louder floor of a noisy band.
constexpr double kQuietFloor = 0.012, kNoisyFloor = 0.05;
// Callers are heard from this far below a strong signal up to it.
constexpr int kWeakestPercent = 20;

}  // namespace

BandSound BandSoundOf(const BandConditions& band, std::uint32_t seed) {
  if (!band.On()) return {};
  return {.on = true,
          .noiseLevel = band.qrn ? kNoisyFloor : kQuietFloor,
          .staticCrashes = band.qrn,
          .centreHz = static_cast<double>(band.pitchHz),
          .bandwidthHz = static_cast<double>(band.bandwidthHz),
          .qsbPeriodSeconds = BandConditions::kQsbPeriodSeconds,
          .seed = seed};
}

std::uint16_t DrawPitch(const BandConditions& band, Random& random) {
  // Without a band-pass, as a wide filter lets a few hundred hertz either
  // side through.
  const int spread = band.bandwidthHz > 0 ? band.bandwidthHz * 2 / 5 : 250;
  return static_cast<std::uint16_t>(
      std::max(100, band.pitchHz - spread + random.Next(2 * spread + 1)));
}

void DrawBandSignal(SimulatedCaller& caller, const BandConditions& band, std::uint32_t nth,
                    Random& random) {
  caller.bandPitchHz = DrawPitch(band, random);
  caller.levelPercent =
      static_cast<std::uint8_t>(kWeakestPercent + random.Next(101 - kWeakestPercent));
  caller.qsbPeakMille = static_cast<std::uint16_t>(random.Next(1000));
  caller.flutters = band.flutter && nth % BandConditions::kFlutterOneIn == 0;
}

}  // namespace olm
