// The simulated callers of the practice mode.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void PlaySimulatorTurn(Logger& lg, EntryCycle& cycle);

}  // namespace olm
