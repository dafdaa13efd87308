// Logging a contact: dupe check, points, multipliers, the working log.
#pragma once

#include "core/entry_cycle.h"
#include "core/logger.h"

namespace olm {

void LogQso(Logger& lg, EntryCycle& cycle);

}  // namespace olm
