// The sending keys of the main loop: the message each sends and the state it
// leaves (the exchange state, the count of exchanges sent, the run mode, the
// practice caller's speed), alike in both sending styles. Enter is
// HandleEnter.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"

namespace olm {

// F1..F10 (the message of the key), with the exchange-state change of each.
void FunctionKey(Session& session, EntryCycle& cycle, MessageSlot k);
// Backslash: ask for a repeat; the state goes back to what was asked for.
void AskRepeat(Session& session, EntryCycle& cycle);
// Ins: on to the exchange field, then the exchange (or worked-before to a
// dupe). Pressed while a message was on the air, it moved to the exchange at
// the key and is `queued`: a word gap goes before its message.
void SendAndGoToExchange(Session& session, EntryCycle& cycle, bool queued);
// '+' (TU_OWN_CALL) and '-' (TU_NUMBER): complete the entry, log (LOG), send.
[[nodiscard]] Reaction SendAndLog(Session& session, EntryCycle& cycle, MessageSlot message);

}  // namespace olm
