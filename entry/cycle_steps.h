// The steps of the entry cycle: how an entry ends (logged, emptied or redrawn
// around) and the contact logged; the fresh entry is the roof's
// (app/fresh_entry.h), as it draws every pane. The keys only say
// how they end the entry (their `Reaction`); these steps act on it, at rest
// and while a message is on the air alike.
#pragma once

#include "base/entry_cycle.h"
#include "base/keyer_state.h"
#include "base/reaction.h"
#include "base/simulated_caller.h"
#include "entry/log_qso.h"
#include "simulator/practice_score.h"

namespace olm {

// The one place the end of the entry is set: a reaction that logs, clears or
// redraws ends it so (logging before clearing before redrawing); the others
// leave it as it stands.
void EndEntry(EntryCycle& cycle, Reaction reaction);

// The entry as it stands, logged; the practice station's copy is checked
// against it.
void LogEntry(const EntryLogging& logging, PracticeScore& practice, SimulatedCaller& caller);

// The station of a logged or cleared contact goes: a closed contact invites
// the next caller, anything else leaves the exchange idle.
void EndExchange(KeyerState& keyer, EntryCycle& cycle);

}  // namespace olm
