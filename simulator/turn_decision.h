// A turn of the practice simulator up to what it plays: a caller is found
// when none is active, and its reply is chosen.
#pragma once

#include <string_view>

#include "base/exchange_state.h"
#include "base/fixed_text.h"
#include "base/simulated_caller.h"
#include "platform/random.h"
#include "simulator/new_caller.h"

namespace olm {

// Advances the state and the caller (a new one, or one that leaves) and
// returns the reply to play; empty when nobody answers or there is nothing to
// answer in this state. With no caller active, a new one is drawn only after a
// CQ, an exchange or the own call.
FixedText<18> DecideSimulatorTurn(ExchangeState& state, SimulatedCaller& caller,
                                  const CallerSource& source, std::string_view ownCall,
                                  Random& random);

}  // namespace olm
