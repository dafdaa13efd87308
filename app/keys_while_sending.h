// The keys the operator presses while a message or a practice reply is on the
// air, handled between its units: they edit the entry, queue a command, close
// the contact, stop or change speed. The keying is handed them as a
// `KeysBetweenUnits`.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"
#include "console/pc_keys.h"
#include "keyer/keyer.h"

namespace olm {

// Acts on every waiting key while a message is on the air, and says what they
// changed. The keyer's own keys (the entry's, the queued messages, the
// closing keys, speed, Esc) are answered here; the others go to the main
// loop's `commandKeyOnAir`, which acts at once, or holds the key (and the
// keys after it) until the message is out, stopping it first where the key
// says so.
Reaction HandleKeysWhileSending(Session& session, EntryCycle& cycle);
// The keys pressed during a practice reply: as during sending, except that Up
// and Down leave the speed alone.
Reaction HandleKeysWhilePlaying(Session& session, EntryCycle& cycle);

// The keys of a message on the air, and of a practice reply, on the entry of
// `cycle`; what they changed is shown once each character is out.
KeysBetweenUnits KeysWhileSending(Session& session, EntryCycle& cycle);
KeysBetweenUnits KeysWhilePlaying(Session& session, EntryCycle& cycle);

}  // namespace olm
