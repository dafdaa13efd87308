// The check-call pane: partial matches of the typed call, the dupe warning
// and the province remembered for the call.
#pragma once

#include "base/session.h"

namespace olm {

void ShowCheckPane(Session& session);

}  // namespace olm
