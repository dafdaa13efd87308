// The hand-typed time of a contact in WRITELOG.
#pragma once

#include "base/logger.h"

namespace olm {

// The commands of the time fields that belong to the program above them.
struct TimeFieldCommands {
  void (*editLog)(Logger&);      // Alt+E, with contacts logged
  void (*confirmExit)(Logger&);  // Alt+X
};

void EditTime(Logger& lg, const TimeFieldCommands& commands);

}  // namespace olm
