// The ADDRESS screen of the set-up: up to three lines.
#pragma once

#include "setup/setup_screens.h"

namespace olm {

ScreenExit RunAddressScreen(SetupScreenParts parts);

}  // namespace olm
