// The simulated callers of the practice mode.
#pragma once

#include "core/entry_cycle.h"
#include "core/logger.h"

namespace olm {

void PlaySimulatorTurn(Logger& lg, EntryCycle& cycle);

}  // namespace olm
