// The main loop's record that lives from one entry cycle to the next.
#pragma once

#include <cstdint>

#include "base/simulated_caller.h"

namespace olm {

struct EntryCycle {
  std::uint8_t sentCount = 0;  // exchange messages sent to the current station
  SimulatedCaller caller;
};

}  // namespace olm
