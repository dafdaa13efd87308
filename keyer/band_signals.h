// A practice caller's reply as its signal on the practice band: keyed at its
// speed, at its pitch and strength, fading as the band's conditions say.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/band_conditions.h"
#include "base/keyer_tables.h"
#include "base/simulated_caller.h"
#include "platform/band_signal.h"

namespace olm {

KeyedSignal CallerSignal(const MorseTable& morse, const SpeedTable& speeds,
                         const BandConditions& band, const SimulatedCaller& caller,
                         std::string_view text, std::int32_t startUs = 0);

}  // namespace olm
