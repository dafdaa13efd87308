// The fresh entry after an entry ended, with every pane around it drawn
// again: the entry cycle's step that touches nearly the whole session.
#pragma once

#include "app/session.h"
#include "base/entry_cycle.h"
#include "base/reaction.h"

namespace olm {

// A fresh entry line after the entry ended: after LOG the next serial number
// and the recent contacts, after LOG or CLEAR empty fields (the station of a
// contact whose closing message waits stays till it is out); the panes of the
// new entry. The entry then stays until a key ends it.
void StartNextEntry(Session& session, EntryCycle& cycle);
// An entry that a key ended (`reaction`) while a message is on the air: logged
// if it ended with LOG, and the next one started at once, as the main loop
// would.
void FinishEntryNow(Session& session, EntryCycle& cycle, Reaction reaction);

}  // namespace olm
