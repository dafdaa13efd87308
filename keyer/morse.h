// The Morse table, the keying engine and the start-up speed check.
#pragma once

#include "base/logger.h"

namespace olm {

void BuildMorseTable(Logger& lg);
void CheckCwSpeed(Logger& lg);
// Opens the keyer port chosen at set-up with PTT and key up.
void OpenKeyerPort(Logger& lg);

}  // namespace olm
