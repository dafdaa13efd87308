// The DXCC list and the resolution of call signs to entities.
#pragma once

#include <string_view>

#include "core/logger.h"

namespace olm {

void LoadDxccList(Logger& lg);
// Sets entityIndex and isItalian; may show the bands the entity is needed on.
void ResolveCall(Logger& lg, std::string_view call, bool showNeededBands);

}  // namespace olm
