// The set-up: the settings file read, the set-up screens in their order with
// the moves back, then the working log re-created with the earlier contacts
// replayed, the first sent exchange and the keyer port.
#pragma once

#include "base/session.h"

namespace olm {

void RunSetup(Session& session);

}  // namespace olm
