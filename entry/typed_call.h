// The call typed on the entry line resolved to its entity, with the bands it
// is still needed on when the operator keeps that window shown.
#pragma once

#include "base/logger.h"

namespace olm {

void ResolveTypedCall(Logger& lg);

}  // namespace olm
