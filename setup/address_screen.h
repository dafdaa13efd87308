// The ADDRESS screen of the set-up: up to three lines.
#pragma once

#include "base/session.h"
#include "setup/setup_screens.h"

namespace olm {

ScreenExit RunAddressScreen(Session& session);

}  // namespace olm
