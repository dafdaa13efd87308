// The main loop: one cycle prepares a fresh entry and dispatches keys until a
// key ends the cycle; a cycle that ends with LOG logs the contact.
#pragma once

#include <cstdint>

#include "app/session.h"
#include "base/entry_cycle.h"

namespace olm {

// The main loop's record, with its answer to the command keys pressed while
// a message is on the air.
EntryCycle NewEntryCycle();
void MainLoopCycle(Session& session, EntryCycle& cycle);
void PrepareEntry(Session& session, EntryCycle& cycle);
// Waits for one key and acts on it; in OPERATING and CW_PLAY the wait wakes
// for the clock whenever its display changes.
void DispatchKey(Session& session, EntryCycle& cycle);

}  // namespace olm
