// The command keys of the main loop: which key does what, in which logging
// mode and mode.
#pragma once

#include <cstdint>

#include "base/entry_cycle.h"
#include "base/session.h"

namespace olm {

// A command key pressed while a message is on the air (`CommandKeyOnAir`):
// it acts at once, or waits for the message to end, or stops it and then
// acts.
Reaction CommandKeyWhileOnAir(Session& session, EntryCycle& cycle, key::PcKey k);

void DispatchPlainKey(Session& session, EntryCycle& cycle, std::uint8_t code);
void DispatchExtendedKey(Session& session, EntryCycle& cycle, std::uint8_t scan);

}  // namespace olm
