// The "needed on:" window: the bands a DXCC entity is still a multiplier on.
#pragma once

#include <cstdint>

#include "base/dxcc_table.h"
#include "base/score_counters.h"
#include "console/crt.h"
#include "screen/colour_scheme.h"

namespace olm {

// Nothing for Italy, IG9/IH9, no entity, or an entity worked on every band.
void ShowNeededBands(Crt& crt, const ColourScheme& scheme, const ScoreCounters& score,
                     const DxccTable& dxcc, std::uint16_t entityIndex);

}  // namespace olm
