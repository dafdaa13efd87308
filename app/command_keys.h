// The command keys of the main loop: which key does what, in which logging
// mode and mode.
#pragma once

#include <cstdint>

#include "base/entry_cycle.h"
#include "base/session.h"

namespace olm {

void DispatchPlainKey(Session& session, EntryCycle& cycle, std::uint8_t code);
void DispatchExtendedKey(Session& session, EntryCycle& cycle, std::uint8_t scan);

}  // namespace olm
