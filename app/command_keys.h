// The command keys of the main loop: which key does what, in which logging
// mode and mode.
#pragma once

#include <cstdint>

#include "base/entry_cycle.h"
#include "base/logger.h"

namespace olm {

void DispatchPlainKey(Logger& lg, EntryCycle& cycle, std::uint8_t code);
void DispatchExtendedKey(Logger& lg, EntryCycle& cycle, std::uint8_t scan);

}  // namespace olm
