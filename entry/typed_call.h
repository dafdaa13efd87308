// The call typed on the entry line resolved to its entity, with the bands it
// is still needed on when the operator keeps that window shown.
#pragma once

#include "base/session.h"

namespace olm {

void ResolveTypedCall(Session& session);

}  // namespace olm
