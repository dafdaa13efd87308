// What the practice band sounds like and who is on it. With every condition
// off the practice is one caller at a time on a quiet speaker.
#pragma once

#include <cstdint>

namespace olm {

struct BandConditions {
  static constexpr int kMaxActivity = 9;
  static constexpr int kMaxQsbDepthDb = 30;
  // A fading station sinks from its peak by the depth and rises again once
  // in this period.
  static constexpr int kQsbPeriodSeconds = 8;
  // The first station drawn in a run flutters, and every third after it.
  static constexpr int kFlutterOneIn = 3;
  static constexpr int kMinBandwidthHz = 300, kMaxBandwidthHz = 1000;
  static constexpr int kMinPitchHz = 300, kMaxPitchHz = 900;

  std::uint8_t activity = 1;      // stations calling at once after a CQ, 1..9
  std::uint8_t qsbDepthDb = 0;    // its peak against its deepest fade; 0: no fading
  bool qrn = false;               // static crashes over a band-noise floor
  bool qrm = false;               // another station working near the frequency
  bool flutter = false;           // an auroral buzz on one station in three
  bool lids = false;              // callers who make mistakes
  std::uint16_t bandwidthHz = 0;  // the receiver's band-pass; 0: none
  std::uint16_t pitchHz = 600;    // the listening pitch: a station zero-beat sounds here
  std::uint32_t seed = 0;         // the same seed plays the same callers; 0: a new one each run

  // A pile-up: callers come several at once or make mistakes.
  bool Pileup() const { return activity > 1 || lids; }
  // Any condition on: the callers are heard on the band, not as bare tones.
  bool On() const { return Pileup() || qsbDepthDb > 0 || qrn || qrm || flutter || bandwidthHz > 0; }
  bool operator==(const BandConditions&) const = default;
};

}  // namespace olm
