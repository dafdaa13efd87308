// The steps of the entry cycle: how an entry ends (logged, emptied or redrawn
// around), the contact logged, and the fresh entry started. The keys only say
// how they end the entry (their `Reaction`); these steps act on it, at rest
// and while a message is on the air alike.
#pragma once

#include "base/entry_cycle.h"
#include "base/practice_score.h"
#include "base/reaction.h"
#include "base/session.h"
#include "base/simulated_caller.h"
#include "entry/log_qso.h"

namespace olm {

// The one place the end of the entry is set: a reaction that logs, clears or
// redraws ends it so (logging before clearing before redrawing); the others
// leave it as it stands.
void EndEntry(EntryCycle& cycle, Reaction reaction);

// The entry as it stands, logged; the practice station's copy is checked
// against it.
void LogEntry(const EntryLogging& logging, PracticeScore& practice, SimulatedCaller& caller);
// A fresh entry line after the entry ended: after LOG the next serial number
// and the recent contacts, after LOG or CLEAR empty fields (the station of a
// contact whose closing message waits stays till it is out); the panes of the
// new entry. The entry then stays until a key ends it.
void StartNextEntry(Session& session, EntryCycle& cycle);
// An entry that a key ended (`reaction`) while a message is on the air: logged
// if it ended with LOG, and the next one started at once, as the main loop
// would.
void FinishEntryNow(Session& session, EntryCycle& cycle, Reaction reaction);

// The station of a logged or cleared contact goes: a closed contact invites
// the next caller, anything else leaves the exchange idle.
void EndExchange(KeyerState& keyer, EntryCycle& cycle);

}  // namespace olm
