// The "needed on:" window: the bands a DXCC entity is still a multiplier on.
#pragma once

#include <cstdint>

#include "base/session.h"

namespace olm {

// Nothing for Italy, IG9/IH9, no entity, or an entity worked on every band.
void ShowNeededBands(Session& session, std::uint16_t entityIndex);

}  // namespace olm
