// The hand-typed time of a contact in WRITELOG.
#pragma once

#include "base/logger.h"

namespace olm {

void EditTime(Logger& lg);

}  // namespace olm
