// The practice pile-up: several callers at once after a CQ, each at its own
// moment; the operator picks one by the call he sends, the station that
// recognises itself answers, a call sent wrong gets a correction, and the
// others wait, call again or give up. LIDs call over others, send their
// exchange twice or wrong, or ask for it again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exchange_state.h"
#include "base/simulated_caller.h"
#include "platform/random.h"
#include "simulator/new_caller.h"

namespace olm {

// One transmission of the turn.
struct PileReply {
  SimulatedCaller station;
  std::string text;
  std::int32_t startUs = 0;  // after the turn-around
};

struct PileTurn {
  std::vector<PileReply> replies;
  int gaveUp = 0;  // callers who went away unworked this turn
  int joined = 0;  // callers drawn onto the band this turn
};

// In place of DecideSimulatorTurn while the band has a pile-up. `worked` is
// the station being worked (empty: none yet); `sentCall` is the call the
// operator sent (the entry's call field); the callers who join are drawn as
// the stations after `source.stationsBefore`.
PileTurn DecidePileupTurn(ExchangeState& state, SimulatedCaller& worked,
                          std::vector<SimulatedCaller>& pile, std::string_view sentCall,
                          const CallerSource& source, std::string_view ownCall, Random& random);

// How well a call sent matches a caller's: 0 not at all; 3 the call itself;
// 2 a part of it ("?" standing for any character); 1 two characters off.
int CallMatch(std::string_view sent, std::string_view call);

}  // namespace olm
