// The contest date: from the clock, or typed in WRITELOG; and the rule that
// turns date changes into an hour offset for the operating time.
#pragma once

#include <string_view>

#include "base/logger.h"

namespace olm {

void SetDateFromClock(Logger& lg);
void EditContestDate(Logger& lg);
// Any change of date from the previous contact's adds 24 hours.
void ApplyDateChange(Logger& lg, std::string_view date);

}  // namespace olm
