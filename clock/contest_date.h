// The contest date: from the clock, or typed in WRITELOG; and the rule that
// turns date changes into an hour offset for the operating time.
#pragma once

#include <string_view>

#include "base/session.h"

namespace olm {

void SetDateFromClock(Session& session);
void EditContestDate(Session& session);
// Any change of date from the previous contact's adds 24 hours.
void ApplyDateChange(Session& session, std::string_view date);

}  // namespace olm
