// The DXCC list and the resolution of call signs to entities.
#pragma once

#include <string>
#include <string_view>

#include "core/logger.h"

namespace olm {

void LoadDxccList(Logger& lg);
// Sets entityIndex and isItalian; may show the bands the entity is needed on.
void ResolveCall(Logger& lg, std::string_view call, bool showNeededBands);
// The continent code and the label (first listed prefix) of entry `index`.
char EntityContinent(const Logger& lg, int index);
std::string EntityLabel(const Logger& lg, int index);

}  // namespace olm
