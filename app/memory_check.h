// The free-memory window at start-up.
#pragma once

#include "app/session.h"

namespace olm {

// Shows the free memory and sets qsoCapacity; ends the program when there is
// too little or the operator leaves with Alt+X.
void CheckFreeMemory(Session& session);

}  // namespace olm
