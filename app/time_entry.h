// The hand-typed time of a contact in WRITELOG.
#pragma once

#include "app/session.h"
#include "base/reaction.h"

namespace olm {

// Alt+E opens the log editor (with contacts logged), Alt+X the exit. NONE, or
// REFRESH when the log editor or a band or mode key ended it.
[[nodiscard]] Reaction EditTime(Session& session);

}  // namespace olm
