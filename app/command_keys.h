// The command keys of the main loop: which key does what, in which logging
// mode and mode.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"
#include "console/pc_keys.h"

namespace olm {

// A command key pressed while a message is on the air (`CommandKeyOnAir`):
// it acts at once, or waits for the message to end, or stops it and then
// acts.
Reaction CommandKeyWhileOnAir(Session& session, EntryCycle& cycle, key::PcKey k);

// A key at rest: its command, else the entry line's answer to a character.
// What it changed is returned for the main loop to apply.
[[nodiscard]] Reaction CommandKey(Session& session, EntryCycle& cycle, key::PcKey k);

}  // namespace olm
