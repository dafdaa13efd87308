// What waits to be sent before the main loop waits for the next key: the
// closing message of the contact just logged, then the commands of keys
// pressed while a message was on the air.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"

namespace olm {

// Sends what waits; a command queued during one of these messages is taken in
// the same pass, until one of them ends the entry.
void WorkOffPendingCommands(Session& session, EntryCycle& cycle);

}  // namespace olm
