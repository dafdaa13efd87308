// The keys the operator presses while a message or a practice reply is on the
// air, handled between its units: they edit the entry, queue a command, close
// the contact, stop or change speed. The keying is handed them as a
// `KeysBetweenUnits`.
#pragma once

#include "base/entry_cycle.h"
#include "base/reaction.h"
#include "base/session.h"
#include "console/pc_keys.h"
#include "keyer/keyer.h"

namespace olm {

// Reads one waiting key and acts on it while a message is on the air, and
// says what it changed.
Reaction HandleKeyWhileSending(Session& session, EntryCycle& cycle);
// The same for a key already read.
Reaction ActOnKeyWhileSending(Session& session, EntryCycle& cycle, key::PcKey k);
// One key pressed during a practice reply: as during sending, except that Up
// and Down leave the speed alone.
Reaction HandleKeyWhilePlaying(Session& session, EntryCycle& cycle);

// The keys of a message on the air, and of a practice reply, on the entry of
// `cycle`; what they changed is shown once each character is out.
KeysBetweenUnits KeysWhileSending(Session& session, EntryCycle& cycle);
KeysBetweenUnits KeysWhilePlaying(Session& session, EntryCycle& cycle);

}  // namespace olm
