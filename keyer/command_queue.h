// The command queued by a key pressed while a message is on the air: the one
// place that keeps it. A key's handler returns what it queues (`Queued`); the
// loop that read the key puts it here, and the main loop takes it once the
// message is out.
#pragma once

#include "base/keyer_state.h"
#include "base/reaction.h"

namespace olm {

// A later key replaces what an earlier one queued.
inline void QueueCommand(KeyerState& keyer, Reaction reaction) {
  if (reaction.queued != PendingCommand::NONE) keyer.pendingCommand = reaction.queued;
}

inline PendingCommand TakeQueuedCommand(KeyerState& keyer) {
  const PendingCommand queued = keyer.pendingCommand;
  keyer.pendingCommand = PendingCommand::NONE;
  return queued;
}

// A new transmission begins, or the air is stopped: what waited goes.
inline void DropQueuedCommand(KeyerState& keyer) {
  keyer.pendingCommand = PendingCommand::NONE;
}

}  // namespace olm
