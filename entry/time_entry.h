// The hand-typed time of a contact in WRITELOG.
#pragma once

#include "core/logger.h"

namespace olm {

void EditTime(Logger& lg);

}  // namespace olm
