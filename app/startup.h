// From launch to the first cycle of the main loop.
#pragma once

#include "app/session.h"

namespace olm {

// The program entry: builds the state and runs the main loop until the
// program ends (by a ProgramEnd exception).
[[noreturn]] void RunLogger(Platform& platform);

void StartUp(Session& session);

}  // namespace olm
