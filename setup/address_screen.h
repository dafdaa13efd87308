// The ADDRESS screen of the set-up: up to three lines.
#pragma once

#include "base/logger.h"
#include "setup/setup_screens.h"

namespace olm {

ScreenExit RunAddressScreen(Logger& lg);

}  // namespace olm
