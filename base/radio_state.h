// The radio as the logger last took it from the rig's thread, and what
// tuning it needs: the last frequency read on each band, and the band a
// tuning asked for is on its way to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/contest_settings.h"
#include "platform/rig_control.h"

namespace olm {

// The logger's mode for the radio's; nothing for a mode the contest has not.
inline std::optional<Mode> LoggerMode(RigMode mode) {
  if (mode == RigMode::kCw) return Mode::CW;
  if (mode == RigMode::kSsb) return Mode::SSB;
  if (mode == RigMode::kRtty) return Mode::RTTY;
  return std::nullopt;
}

// The radio's mode for the logger's.
inline RigMode RadioMode(Mode mode) {
  return mode == Mode::CW ? RigMode::kCw : mode == Mode::SSB ? RigMode::kSsb : RigMode::kRtty;
}

struct RadioState {
  bool named = false;                                 // a radio was named and is being read
  bool heard = false;                                 // a state was taken since
  RigStatus status;                                   // the latest taken
  std::array<long long, kBandCount + 1> lastHertz{};  // [1..6], 0 when never read there
  std::optional<Band> tuningBand;  // readings of another band are from before the tuning until
  std::int64_t tuningUntilMs = 0;

  // The frequency a contact is logged with: 0 while the radio is not read.
  int Kilohertz() const {
    return status.answering ? static_cast<int>((status.reading.hertz + 500) / 1000) : 0;
  }
};

// How long after a tuning a reading of another band is taken as one from
// before it.
inline constexpr std::int64_t kTuningMs = 2000;

// What a turn of following the radio changed, for the roof to redraw.
struct RadioChange {
  bool taken = false;  // a state was taken: the radio's line shows it
  bool mode = false;   // the entry's mode followed the radio's
  bool band = false;   // the entry's band followed the radio's frequency
};

// Takes the rig's latest status (none when nothing new came) at `nowMs` on
// the monotonic clock: the band and mode follow it as the band and mode keys
// would move them, but for a practice run's mode and a reading of another
// band from before a tuning. Draws nothing.
RadioChange FollowRadioState(RadioState& r, ContestSettings& contest,
                             std::optional<RigStatus> status, std::int64_t nowMs);

}  // namespace olm
