// The score as at start-up, before a replay counts every contact again.
#pragma once

#include "base/counters.h"
#include "panes/display.h"
#include "platform/memory.h"
#include "scoring/worked_table.h"

namespace olm {

// Zeroes the score and operating time and keeps only the stations-database
// entries of the dupe table, whose dropped blocks go back to `memory`.
void ResetScoreCounters(WorkedTable worked, Memory& memory, Counters& counters, Display& display);

}  // namespace olm
