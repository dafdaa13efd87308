// The reports appended to the working log at the exit.
#pragma once

#include "core/logger.h"

namespace olm {

void WriteScoreTable(Logger& lg);
void WriteResultsByBand(Logger& lg);

}  // namespace olm
