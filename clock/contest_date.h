// The contest date: from the clock, or typed in WRITELOG.
#pragma once

#include "core/logger.h"

namespace olm {

void SetDateFromClock(Logger& lg);
void EditContestDate(Logger& lg);

}  // namespace olm
