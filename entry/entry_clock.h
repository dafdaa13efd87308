// The entry line's clock and cursor, kept up while a key is awaited and
// between the units of a message.
#pragma once

#include "base/contest_settings.h"
#include "base/counters.h"
#include "base/entry_line.h"
#include "console/crt.h"
#include "panes/display.h"
#include "platform/clock.h"

namespace olm {

// What a tick reads and shows: the clock, the entry line's time and the
// display's last shown time, the rate that follows the minute, and the
// contest date that follows midnight.
struct EntryClock {
  Clock& clock;
  Crt& crt;
  Display& display;
  ContestSettings& contest;
  EntryLine& entry;
  Counters& counters;
};

// At every wake of the main loop's wait: the clock on the entry line, the
// date at midnight, the rate.
void ClockTick(const EntryClock& tick);
// Makes the current entry field the window, with the cursor at cursorPos.
void PlaceEntryCursor(Crt& crt, const EntryLine& entry);

}  // namespace olm
