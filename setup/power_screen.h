// The POWER screen: the transmitter power a submission names, beside the
// keyer port, kept in Station.ini. Practice makes no submission and is not
// asked.
#pragma once

#include "setup/setup_ui.h"

namespace olm {

// A power never chosen is asked even when the previous set-up was accepted.
ScreenExit RunPowerScreen(SetupScreenParts parts);

}  // namespace olm
