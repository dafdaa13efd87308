// The mistakes list of CW practice: one line for each exchange or call that
// was copied wrong.
#pragma once

#include "core/entry_cycle.h"
#include "core/logger.h"

namespace olm {

// Compares the padded entry with what the simulated station really sent.
void WriteMistakes(Logger& lg, EntryCycle& cycle);

}  // namespace olm
