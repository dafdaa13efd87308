// The stations database OLM.DTA, read into the dupe table.
#pragma once

#include "core/logger.h"

namespace olm {

void LoadStationsDatabase(Logger& lg);

}  // namespace olm
