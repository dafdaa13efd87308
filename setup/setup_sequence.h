// The set-up screens and the end of set-up: the working log re-created and
// the earlier contacts replayed.
#pragma once

#include "core/logger.h"

namespace olm {

void RunSetup(Logger& lg);

}  // namespace olm
