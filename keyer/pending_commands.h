// The commands keys queued while a message was on the air, taken before the
// main loop waits for the next key.
#pragma once

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

// Sends what keys queued while a message was on the air; a command queued
// during one of these messages is taken in the next pass.
void WorkOffPendingCommands(Logger& lg, EntryCycle& cycle);

}  // namespace olm
