// When the radio's packet goes out: at once on a change of its frequency or
// mode, and again at least every 10 s while the radio is read, so a listener
// that starts late soon knows it; none while no radio is read. Pure: the roof
// keeps the last one sent and waits until the next is due, so nothing polls.
#pragma once

#include <cstdint>
#include <optional>

#include "base/radio_state.h"
#include "platform/rig.h"

namespace olm {

inline constexpr std::int64_t kRadioBroadcastMs = 10'000;

// The radio's packet last sent: what it said, and when (Clock's monotonic
// milliseconds).
struct RadioBroadcastSent {
  long long tensOfHertz = 0;  // as the packet gives the frequency
  RigMode mode = RigMode::kOther;
  std::int64_t atMs = 0;
};

struct RadioBroadcastTurn {
  bool send = false;                       // the packet of the radio's reading goes out now
  std::optional<RadioBroadcastSent> last;  // the last one sent after this turn: the roof keeps it
  std::optional<std::int64_t> dueMs;       // when to ask again; none while no radio is read
};

// What the moment `nowMs` asks of the radio's packet, given the last one sent
// and the radio as last taken. A radio no longer read forgets the last one, so
// the first reading after it goes out at once.
RadioBroadcastTurn TurnOfRadioBroadcast(const std::optional<RadioBroadcastSent>& last,
                                        const RadioState& radio, std::int64_t nowMs);

}  // namespace olm
