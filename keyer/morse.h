// The Morse table, the keying engine and the start-up speed check.
#pragma once

#include "core/logger.h"

namespace olm {

void BuildMorseTable(Logger& lg);
void CheckCwSpeed(Logger& lg);

}  // namespace olm
