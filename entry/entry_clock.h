// The entry line's clock and cursor, kept up while a key is awaited and
// between the units of a message.
#pragma once

#include "base/session.h"

namespace olm {

// At every wake of the main loop's wait: the clock on the entry line, the
// date at midnight, the rate.
void ClockTick(Session& session);
// Makes the current entry field the window, with the cursor at cursorPos.
void PlaceEntryCursor(Crt& crt, const EntryLine& entry);

}  // namespace olm
