// The mistakes list of CW practice: one line for each exchange or call that
// was copied wrong.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

// Compares the padded entry with what the simulated station really sent.
void WriteMistakes(Logger& lg, EntryCycle& cycle);

}  // namespace olm
