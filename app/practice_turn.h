// The practice station's turn: after each of the operator's transmissions it
// answers as the exchange calls for, in Morse on the speaker.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"

namespace olm {

// CW_PLAY: finds a caller when none is active, chooses its reply, advances
// the exchange and plays the reply; Esc stops it before its next character.
void PlaySimulatorTurn(Session& session, EntryCycle& cycle);

}  // namespace olm
