// A contact closed by a key ('+', '-', a logging Enter): logged at once, so
// that the keys typed while its message goes out begin the next contact; the
// message follows, about the contact it closes. With it, the two steps of the
// entry cycle that closing shares with the main loop.
#pragma once

#include "base/entry_cycle.h"
#include "base/session.h"

namespace olm {

// '+' or '-' with a plausible call: a call alone takes the remembered
// province (`queued`: whenever there is one; else only into a field never
// typed in, as the key pressed on its own does).
void FillCallOnly(Session& session, bool queued);

// Ends the entry with LOG. Where a message is keyed (CW, not a paper log) it
// waits for the fresh entry; otherwise the state changes are made now.
void CloseContact(Session& session, EntryCycle& cycle, ClosingMessage closing);

// A closing key pressed while a message is on the air ('+', '-', an Enter
// that logs): when the entry is ready, it is logged now and the next entry
// started, and the key's message follows the one on the air. False when the
// entry is not ready, so the key is queued as any other.
bool CloseWhileSending(Session& session, EntryCycle& cycle, PendingCommand key);

// An entry that a key ended while a message is on the air: logged if it
// ended with LOG, and the next one started at once, as the main loop would.
void FinishEntryNow(Session& session, EntryCycle& cycle);

// Stops the message on the air, as Esc does, and drops what waits to be sent
// after it: the queued command and a closing message (whose contact stays
// logged).
void StopTheAir(Session& session, EntryCycle& cycle);

// Keys the closing message that waits, if any, makes its state changes, lets
// the practice station answer it, and ends the exchange with that station.
void KeyClosingMessage(Session& session, EntryCycle& cycle);

// The entry as it stands, logged; the practice station's copy is checked
// against it.
void LogEntry(Session& session, EntryCycle& cycle);
// A fresh entry line after the entry ended with `result`: after LOG the next
// serial number and the recent contacts, after LOG or CLEAR empty fields (the
// station of a contact whose closing message waits stays till it is out); the
// panes of the new entry; then result is STAY.
void StartNextEntry(Session& session, EntryCycle& cycle);

// The station of a logged or cleared contact goes: a closed contact invites
// the next caller, anything else leaves the exchange idle.
void EndExchange(KeyerState& keyer, EntryCycle& cycle);

}  // namespace olm
