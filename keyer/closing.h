// A contact closed by a key ('+', '-', a logging Enter): logged at once, so
// that the keys typed while its message goes out begin the next contact; the
// message follows, about the contact it closes.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

// Ends the entry with LOG. Where a message is keyed (CW, not a paper log) it
// waits for the fresh entry; otherwise the state changes are made now.
void CloseContact(Logger& lg, EntryCycle& cycle, ClosingMessage closing);

// Keys the closing message that waits, if any, makes its state changes, lets
// the practice station answer it, and ends the exchange with that station.
void KeyClosingMessage(Logger& lg, EntryCycle& cycle);

// The station of a logged or cleared contact goes: a closed contact invites
// the next caller, anything else leaves the exchange idle.
void EndExchange(Logger& lg, EntryCycle& cycle);

}  // namespace olm
