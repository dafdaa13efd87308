// A practice caller's reply as its signal on the practice band: keyed at its
// speed, at its pitch and strength, fading as the band's conditions say.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/session.h"
#include "base/simulated_caller.h"
#include "platform/band_signal.h"

namespace olm {

KeyedSignal CallerSignal(const Session& session, const SimulatedCaller& caller,
                         std::string_view text, std::int32_t startUs = 0);

}  // namespace olm
