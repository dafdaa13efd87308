// The radio as the logger last took it from the rig's thread, and what
// tuning it needs: the last frequency read on each band, and the band a
// tuning asked for is on its way to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/program_state.h"
#include "platform/rig_control.h"

namespace olm {

// The logger's mode for the radio's; nothing for a mode the contest has not.
inline std::optional<Mode> LoggerMode(RigMode mode) {
  if (mode == RigMode::kCw) return Mode::CW;
  if (mode == RigMode::kSsb) return Mode::SSB;
  if (mode == RigMode::kRtty) return Mode::RTTY;
  return std::nullopt;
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

}  // namespace olm
