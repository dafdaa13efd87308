// The hand-typed time of a contact in WRITELOG.
#pragma once

#include "base/reaction.h"
#include "base/session.h"

namespace olm {

// The commands of the time fields that belong to the program above them.
struct TimeFieldCommands {
  void (*editLog)(Session&);      // Alt+E, with contacts logged
  void (*confirmExit)(Session&);  // Alt+X
};

// NONE, or REFRESH when the log editor or a band or mode key ended it.
[[nodiscard]] Reaction EditTime(Session& session, const TimeFieldCommands& commands);

}  // namespace olm
